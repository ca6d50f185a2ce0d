#include "frontend/Menus/V_MenuCondecoraciones.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "data/SesionJugador.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "utils/GestorVentanas.h"

namespace {

constexpr uint32_t kModoSolidoCondecoraciones = 1;
constexpr int32_t kOpacidadTotalCondecoraciones = 32;
// The slots: two rows of five frames.
constexpr float kColumnasCondecoraciones[5] = {47, 161, 275, 389, 503};
constexpr float kFilaImagenCondecoraciones[2] = {74, 267}, kFilaZonaCondecoraciones[2] = {144, 338};
constexpr int32_t kMandosVueltaCondecoraciones[] = {1, 4, 5, 6, 7};

std::array<V_MenuCondecoraciones::Condecoracion, V_MenuCondecoraciones::NUM_CONDECORACIONES> VaciasCondecoraciones()
{
    std::array<V_MenuCondecoraciones::Condecoracion, V_MenuCondecoraciones::NUM_CONDECORACIONES> c{};
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = {kColumnasCondecoraciones[i % 5],
                kFilaImagenCondecoraciones[i / 5],
                kColumnasCondecoraciones[i % 5],
                kFilaZonaCondecoraciones[i / 5],
                false,
                nullptr};
    return c;
}

}  // namespace

int32_t V_MenuCondecoraciones::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    imagen = nullptr;
    frontal = nullptr;
    condecoraciones = VaciasCondecoraciones();
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    frontal = pantalla;
    return 0;
}

void V_MenuCondecoraciones::Muestra()
{
    SetRect(GetRectPantalla());
    if (frontal) {
        frontal->CargaLibreria(kLibreria, kFondo);
        imagen = frontal->GetGraficoLibreria("Condec");
    }
    MarcaCondecoraciones();
}

void V_MenuCondecoraciones::MarcaCondecoraciones()
{
    condecoraciones = VaciasCondecoraciones();
    const ListaMisiones* misiones = GetListaMisiones();
    ProgresoCampana* progreso =
        g_Perfiles && g_SesionJugador ? g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil()) : nullptr;
    if (!misiones || !progreso) return;
    const int32_t d = GetDificultadActual();
    size_t ranura = 0;
    for (int32_t i = 0; i < misiones->GetNumMisiones() && ranura < condecoraciones.size(); ++i) {
        const EntradaMision* entrada = misiones->GetMision(i);
        if (!entrada || entrada->tipoMision != ListaMisiones::TIPO_PRINCIPAL) continue;
        Condecoracion& c = condecoraciones[ranura++];
        c.titulo = entrada->titulo;
        const EntradaMision* compartida = misiones->GetMision(misiones->GetIndiceProgreso(i));
        const ResultadoMision* r =
            compartida ? progreso->BuscaMision(compartida->ficheroMision.c_str(), compartida->carpeta.c_str())
                       : nullptr;
        c.ganada = r && d >= 0 && d < NUM_DIFICULTADES && r->bonificacion[size_t(d)] > 0;
    }
}

const char* V_MenuCondecoraciones::GetTituloEn(int32_t x, int32_t y) const
{
    for (const Condecoracion& c : condecoraciones) {
        const int32_t zx = static_cast<int32_t>(c.zonaX), zy = static_cast<int32_t>(c.zonaY);
        if (x >= zx && x < zx + ANCHO_ZONA && y >= zy && y < zy + ALTO_ZONA) return c.titulo;
    }
    return nullptr;
}

void V_MenuCondecoraciones::Pinta(GELienzo& lienzo)
{
    if (imagen)
        for (const Condecoracion& c : condecoraciones)
            if (c.ganada)
                lienzo.PintaImagen(origen[0] + static_cast<int32_t>(c.imagenX),
                                   origen[1] + static_cast<int32_t>(c.imagenY), imagen, 0, nullptr,
                                   kModoSolidoCondecoraciones, kOpacidadTotalCondecoraciones);
    V_Ventana::Pinta(lienzo);
}

void V_MenuCondecoraciones::Vuelve()
{
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_MISIONES);
}

void V_MenuCondecoraciones::ProcesaRaton(int32_t, const EventoInput& evento)
{
    if (evento.tipo == EVT_RATON_MOVIDO && GetGestor())
        GetGestor()->SetTextoAyuda(GetTituloEn(evento.param1 - origen[0], evento.param2 - origen[1]), this);
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_DERECHO_PULSADO) Vuelve();
}

bool V_MenuCondecoraciones::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA || (evento.param1 != TECLA_ENTER && evento.param1 != TECLA_ESCAPE))
        return false;
    Vuelve();
    return true;
}

void V_MenuCondecoraciones::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    for (int32_t m : kMandosVueltaCondecoraciones)
        if (evento.param1 == m) Vuelve();
}
