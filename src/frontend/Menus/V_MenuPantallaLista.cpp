#include "frontend/Menus/V_MenuPantallaLista.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "data/Configuracion.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "sound/GestorMusica.h"
#include "utils/FuenteGE.h"
#include "utils/V_BotonTexto.h"

namespace {

constexpr const char* FICHERO_PUNTUACION = "DATA\\MENUS\\SCORE.GRL";
constexpr const char* FICHERO_COMPLETA = "DATA\\INTENDENCIA\\INTENDENCIA_PLUS.GRL";
constexpr const char* FONDO_INTERFAZ = "INTENDENCIA";
constexpr uint32_t MODO_SOLIDO = 1;
constexpr uint16_t BLANCO = 0xFFFF;
// The design point the "CONT" button is centred on.
constexpr int32_t CONTINUAR_X = 320, CONTINUAR_Y = 447;
// Score page: the texts' column and rows, the promotion line, the medals' column and step.
constexpr int32_t TEXTOS_X = 465, TIEMPO_Y = 128, DIFICULTAD_Y = 208, CONTADOR_Y = 288, CLAVE_Y = 368;
constexpr int32_t ASCENSO_X = 85, ASCENSO_Y = 467;
constexpr int32_t MEDALLAS_X = 209, PASO_MEDALLA = 40;
constexpr int32_t kFilasNotas[V_VentanaPuntuacion::NUM_NOTAS] = {66, 101, 283, 137, 192, 248, 321, 358, 395};

const char* TextoTabla(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id; }

bool IsTeclaSeguir(const EventoInput& e)
{
    return V_VentanaMenu::IsTeclaMenu(e) &&
           (e.param1 == V_VentanaMenu::TECLA_ENTER || e.param1 == V_VentanaMenu::TECLA_ESCAPE);
}

// The active profile's campaign progress; null without one.
ProgresoCampana* ProgresoActivo()
{
    if (!g_SesionJugador || !g_Perfiles || g_SesionJugador->GetPerfil() == -1) return nullptr;
    return g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil());
}

// The running mission's entry in the campaign list; -1 without.
int32_t EntradaSesion(const ListaMisiones* lista)
{
    if (!lista || !g_SesionJugador || !g_SesionJugador->GetFicheroMision()) return -1;
    const char* carpeta = g_SesionJugador->GetCarpetaMision();
    return lista->BuscaMision(g_SesionJugador->GetFicheroMision(), carpeta ? carpeta : "");
}

}  // namespace

// ---- The shared base --------------------------------------------------------------------------

int32_t V_MenuPantallaLista::Enlaza(PantallaLista* nueva)
{
    Destruye();
    pantalla = nullptr;
    pantallaMenu = nullptr;
    if (Crea(0, nullptr, nullptr) != 0) return 1;
    pantalla = nueva;
    pantallaMenu = nueva;
    return 0;
}

void V_MenuPantallaLista::PintaTextoCentrado(GELienzo& lienzo, int32_t cual, int32_t y, uint16_t color, uint32_t modo)
{
    const char* texto = pantalla ? pantalla->GetTextoLista() : nullptr;
    GEFuente* fuente = pantalla ? pantalla->GetFuente(cual) : nullptr;
    if (!texto || !fuente) return;
    const FuenteGE f(fuente);
    f.PintaTexto(lienzo, origen[0] + 320 - f.GetAnchoTexto(texto) / 2, origen[1] + y, texto, color, modo);
}

uint32_t V_MenuPantallaLista::EmpiezaMusica(const char* nombre)
{
    if (!g_GestorMusica || (g_Configuracion && !g_Configuracion->musicaJuego)) return 0;
    return ReproduceMusica(nombre, g_Configuracion ? g_Configuracion->volMusicaJuego : 1.0f, 0);
}

void V_MenuPantallaLista::ParaMusica(uint32_t& manejador)
{
    if (manejador != 0 && g_GestorMusica) PararSonidoMusica(manejador);
    manejador = 0;
}

// ---- Message and failure windows ---------------------------------------------------------------

int32_t V_VentanaMensajeFin::Enlaza(PantallaLista* nueva)
{
    continuar = nullptr;
    if (V_MenuPantallaLista::Enlaza(nueva) != 0) return 1;
    fuenteBoton = std::make_unique<FuenteGE>(nueva ? nueva->GetFuente(PantallaLista::FUENTE_14) : nullptr);
    auto boton = std::make_unique<V_BotonTexto>();
    const GERect r{0, 0, 10, 10};
    if (boton->Crea(fuenteBoton.get(), 0, BLANCO, TextoTabla("CONT"), -1, &r) != 0) return 1;
    continuar = boton.release();
    AnadeHijo(continuar);
    AnadeElemento(continuar);
    return 0;
}

void V_VentanaMensajeFin::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (continuar) continuar->SetPosicionCentrada(origen[0] + CONTINUAR_X, origen[1] + CONTINUAR_Y);
}

void V_VentanaMensajeFin::Muestra()
{
    SetRect(GetRectPantalla());
    if (pantalla) pantalla->BuscaGrafico(FONDO_INTERFAZ);
}

void V_VentanaMensajeFin::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    PintaTextoCentrado(lienzo, PantallaLista::FUENTE_14, 275, 0, MODO_SOLIDO);
}

bool V_VentanaMensajeFin::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaSeguir(evento)) return false;
    Continua();
    return true;
}

void V_VentanaMensajeFin::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (emisor == continuar && comando == V_BotonTexto::COMANDO_IZQUIERDO) Continua();
}

// The network game's refresh would go first; without one the mission screen comes back.
void V_VentanaMensajeFin::Continua()
{
    if (pantalla) pantalla->PideCambioPantallaJuego();
}

void V_VentanaFracaso::Muestra()
{
    V_VentanaMensajeFin::Muestra();
    ParaMusica(musica);
    musica = EmpiezaMusica("M_Fraca");
}

void V_VentanaFracaso::Oculta() { ParaMusica(musica); }

void V_VentanaFracaso::Continua()
{
    if (pantalla) pantalla->PideReiniciarMision();
}

// ---- Mission-complete window ---------------------------------------------------------------------

void V_VentanaMisionCompleta::Muestra()
{
    SetRect(GetRectPantalla());
    if (pantalla) pantalla->CargaLibreria(FICHERO_COMPLETA, "MISION_COMPLETA");
    ParaMusica(musica);
    musica = EmpiezaMusica("M_Exito");
}

void V_VentanaMisionCompleta::Oculta() { ParaMusica(musica); }

// A shadow under the text: twice in the shade modes, then in the solid mode 5 pixels higher.
void V_VentanaMisionCompleta::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    PintaTextoCentrado(lienzo, PantallaLista::FUENTE_19_COLOR, 265, 0, 2);
    PintaTextoCentrado(lienzo, PantallaLista::FUENTE_19_COLOR, 265, 0, 3);
    PintaTextoCentrado(lienzo, PantallaLista::FUENTE_19_COLOR, 260, 0, MODO_SOLIDO);
}

bool V_VentanaMisionCompleta::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaSeguir(evento)) return false;
    if (pantalla) pantalla->Reconstruye();
    return true;
}

void V_VentanaMisionCompleta::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_CENTRAL_PULSADO ||
        evento.tipo == EVT_DERECHO_PULSADO) {
        if (pantalla) pantalla->Reconstruye();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

// ---- Score window ------------------------------------------------------------------------------

V_VentanaPuntuacion::V_VentanaPuntuacion() = default;
V_VentanaPuntuacion::~V_VentanaPuntuacion() { LiberaLibreria(); }

int32_t V_VentanaPuntuacion::GetFilaNota(int32_t nota) { return nota >= 0 && nota < NUM_NOTAS ? kFilasNotas[nota] : 0; }

void V_VentanaPuntuacion::CalculaClave()
{
    const ListaMisiones* lista = GetListaMisiones();
    const int32_t indice = EntradaSesion(lista);
    const int32_t siguiente = lista && indice >= 0 ? lista->SiguientePrincipal(indice) : -1;
    const char* texto = lista && siguiente >= 0 ? lista->GetClave(siguiente, GetDificultadActual()) : nullptr;
    std::snprintf(clave, sizeof clave, "%s", texto && *texto ? texto : "---");
}

void V_VentanaPuntuacion::Rellena(EstadisticasMision* e)
{
    estadisticas = e;
    if (!e) return;
    int32_t h = 0, m = 0, s = 0;
    e->GetTiempo(h, m, s);
    // Two digits each: the hours wrap at 100, and minutes and seconds never reach it.
    std::snprintf(textoTiempo, sizeof textoTiempo, "%02u:%02u:%02u", uint32_t(h) % 100u, uint32_t(m) % 100u,
                  uint32_t(s) % 100u);
    std::snprintf(textoContador, sizeof textoContador, "%d", e->GetNumCargas());
    const uint8_t valores[NUM_NOTAS] = {
        e->GetNotaTiempoEmpleado(), e->GetNotaObjetivosSecundarios(), e->GetNotaDanoRecibido(),
        e->GetNotaBajasEnemigas(),  e->GetNotaBajasSinDisparar(),     e->GetNotaAmordazados(),
        e->GetNotaVecesVisto(),     e->GetNotaEscenariosVisitados(),  uint8_t(e->GetPuntuacionTotal())};
    std::memcpy(notas, valores, sizeof notas);
    condecoracion = e->IsPuntuable() ? 1 : 0;
    CalculaClave();
}

void V_VentanaPuntuacion::SetValores(const uint8_t valores[8], int32_t horas, int32_t minutos, int32_t segundos,
                                     int32_t contador, uint8_t total, const char* texto)
{
    std::memcpy(notas, valores, 8);
    notas[8] = total;
    std::snprintf(textoTiempo, sizeof textoTiempo, "%02d:%02d:%02d", horas < 0 ? 0 : horas % 100,
                  minutos < 0 ? 0 : minutos % 100, segundos < 0 ? 0 : segundos % 100);
    std::snprintf(textoContador, sizeof textoContador, "%d", contador);
    std::snprintf(clave, sizeof clave, "%s", texto ? texto : "---");
    condecoracion = 0;
}

void V_VentanaPuntuacion::LiberaLibreria()
{
    libreria.reset();
    medalla = fondo = nullptr;
}

void V_VentanaPuntuacion::CargaPagina()
{
    LiberaLibreria();
    libreria = std::make_unique<GELibreriaGrafica>();
    if (libreria->Carga(FICHERO_PUNTUACION) != 0) {
        libreria.reset();
        return;
    }
    libreria->CalculaPaletas(g_FormatoRGB565);
    const bool puntos = modo == PAGINA_PUNTOS || modo == PUNTOS_Y_CONDECORACION;
    medalla = puntos ? libreria->BuscaImagen("MEDALLA") : nullptr;
    fondo = libreria->BuscaImagen(puntos ? "BackGroundPuntos" : "BackGroundCondecoracion");
}

void V_VentanaPuntuacion::MuestraPaginaPuntos()
{
    modo = PAGINA_PUNTOS;
    SetRect(GetRectPantalla());
    CargaPagina();
}

void V_VentanaPuntuacion::Muestra()
{
    modo = SIN_PAGINA;
    const ListaMisiones* lista = GetListaMisiones();
    const EntradaMision* entrada = lista ? lista->GetMision(EntradaSesion(lista)) : nullptr;
    if (entrada) {
        if (entrada->tipoMision == ListaMisiones::TIPO_CHICHINABO && condecoracion)
            modo = PAGINA_CONDECORACION;
        else if (entrada->tipoMision == ListaMisiones::TIPO_PRINCIPAL)
            modo = condecoracion ? PUNTOS_Y_CONDECORACION : PAGINA_PUNTOS;
    }
    if (modo == SIN_PAGINA) {
        Sigue();
        return;
    }
    SetRect(GetRectPantalla());
    CargaPagina();
}

void V_VentanaPuntuacion::Pinta(GELienzo& lienzo)
{
    if (fondo) lienzo.PintaImagen(0, 0, fondo, 0, nullptr, MODO_SOLIDO, 32);
    GEFuente* g = pantalla ? pantalla->GetFuente(PantallaLista::FUENTE_12_COLOR) : nullptr;
    const FuenteGE fuente(g);
    auto texto = [&](int32_t x, int32_t y, const char* t) {
        if (g && t) fuente.PintaTexto(lienzo, x, y, t, BLANCO, MODO_SOLIDO);
    };
    if (modo == PAGINA_PUNTOS || modo == PUNTOS_Y_CONDECORACION) {
        texto(TEXTOS_X, TIEMPO_Y, textoTiempo);
        texto(TEXTOS_X, DIFICULTAD_Y, GetTextoDificultad(GetDificultadActual()));
        texto(TEXTOS_X, CONTADOR_Y, textoContador);
        texto(TEXTOS_X, CLAVE_Y, clave);
    }
    if (const ProgresoCampana* p = ProgresoActivo()) {
        const int32_t antes = p->GetRangoAnterior(), ahora = p->GetRango();
        if (antes < ahora) {
            char linea[256];
            std::snprintf(linea, sizeof linea, "%s: %s", TextoTabla("PROM"), EstadisticasMision::GetTextoRango(ahora));
            texto(ASCENSO_X, ASCENSO_Y, linea);
        }
    }
    if (!medalla) return;
    for (int32_t i = 0; i < NUM_NOTAS; ++i) {
        const int32_t y = kFilasNotas[i];
        if (notas[i] >= 1 && notas[i] <= 5) {
            for (int32_t k = 0; k < notas[i]; ++k)
                lienzo.PintaImagenEscalada(float(MEDALLAS_X + k * PASO_MEDALLA), float(y - medalla->GetAlto() / 2),
                                           1.0f, medalla, 0, nullptr, MODO_SOLIDO, 32);
        } else {
            texto(MEDALLAS_X, y, "---");
        }
    }
}

void V_VentanaPuntuacion::Sigue()
{
    if (modo == PUNTOS_Y_CONDECORACION) {
        modo = PAGINA_CONDECORACION;
        CargaPagina();
        return;
    }
    if (!pantalla) return;
    if (pantalla->IsPartidaRed()) {
        pantalla->PideMenuPrincipal();
        return;
    }
    if (!pantalla->IniciaSiguienteMision()) pantalla->PideMenuPrincipal();
}

bool V_VentanaPuntuacion::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA) return false;
    Sigue();
    return true;
}

// Only the two button presses go on; every other mouse event is dropped.
void V_VentanaPuntuacion::ProcesaRaton(int32_t, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_DERECHO_PULSADO) Sigue();
}
