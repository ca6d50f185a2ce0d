#include "frontend/Menus/V_MenuConfTeclado.h"

#include <algorithm>
#include <new>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr uint32_t kModoSolido = 1, kModoResaltado = 17;
constexpr int32_t kOpacidadTotal = 32;
constexpr uint32_t kBlanco = 0xFFFF, kMagenta = 0xF81F, kGris = 0xC618;
constexpr float kEscalaFila = 0.725f;
// The group area and the letter strip, in design coordinates.
constexpr int32_t kAreaX0 = 21, kAreaX1 = 316, kAreaY0 = 100, kAreaY1 = 420;
constexpr int32_t kLetraGrupoX = 250, kTiraX = 25, kTiraY = 456, kAnchoMarco = 242;

uint32_t IdTexto(const char* nombre) { return TablaTextos::Identificador(nombre); }

}  // namespace

int32_t V_MenuConfTeclado::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    frontal = nullptr;
    confirmacion = nullptr;
    grupoPendiente = SIN_GRUPO;
    letraPendiente = 0;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    frontal = pantalla;
    confirmacion = new (std::nothrow) V_VentanaConfirmacion;
    if (!confirmacion) return 1;
    if (confirmacion->Crea("CONFIRMACION", nullptr) != 0) {
        delete confirmacion;
        confirmacion = nullptr;
        return 1;
    }
    AnadeHijo(confirmacion);
    return 0;
}

void V_MenuConfTeclado::Muestra()
{
    SetHijoActivo(nullptr);
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    modelo.Carga(false, *cargador);
    CalculaFilas();
    SetRect(GetRectPantalla());
}

void V_MenuConfTeclado::Oculta()
{
    // A mapping that could not be written leaves the old file, and the mapping in force, as they
    // were (the model says so on the diagnostic output).
    if (g_SistemaFicheros && modelo.Graba(*g_SistemaFicheros) == 0 && frontal) frontal->RecargaMapeado();
    modelo.Vacia();
    filas.clear();
    grupoPendiente = SIN_GRUPO;
    letraPendiente = 0;
}

void V_MenuConfTeclado::Restablece()
{
    modelo.Carga(true, *cargador);
    CalculaFilas();
}

// The layout follows the largest button picture: icons at 0.725 of their size, one row per group.
void V_MenuConfTeclado::CalculaFilas()
{
    int32_t ancho = 0, alto = 0;
    for (const EntradaConfTecla& e : modelo.GetEntradas()) {
        if (!e.IsMostrada()) continue;
        ancho = std::max(ancho, e.imagen->GetAncho());
        alto = std::max(alto, e.imagen->GetAlto());
    }
    pasoIcono = static_cast<int32_t>(static_cast<float>(ancho) * kEscalaFila) + 10;
    altoFila = static_cast<int32_t>(static_cast<float>(alto) * kEscalaFila) + 5;
    margenSuperior = altoFila / 3 + 2;
    margenIzquierdo = pasoIcono / 2 + 2;
    iconosPorFila = std::max(1, (295 - margenIzquierdo) / pasoIcono - 1);
    filasPorPagina = std::max(1, (318 - altoFila / 3) / altoFila);
    filas.clear();
    for (int32_t g = 0; g < modelo.GetNumGrupos(); ++g)
        if (modelo.IsGrupoMostrado(g)) filas.push_back(g);
    primeraFila = 0;
    filaRaton = -1;
}

void V_MenuConfTeclado::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    GEFuente* fuente = frontal ? frontal->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr;
    const int32_t ox = origen[0], oy = origen[1];
    const int32_t ultima = std::min<int32_t>(static_cast<int32_t>(filas.size()), primeraFila + filasPorPagina);
    for (int32_t f = primeraFila; f < ultima; ++f) {
        const int32_t grupo = filas[static_cast<size_t>(f)];
        const int32_t y = (f - primeraFila) * altoFila + margenSuperior + kAreaY0;
        int32_t x = margenIzquierdo + kAreaX0, dibujados = 0;
        for (const EntradaConfTecla& e : modelo.GetEntradas()) {
            if (e.grupo != grupo || !e.IsMostrada() || dibujados >= iconosPorFila) continue;
            // Solid: drawing mode 0 has no drawer and would leave the rows without their buttons.
            lienzo.PintaImagenZoom(static_cast<float>(ox + x), static_cast<float>(oy + y), kEscalaFila, e.imagen, 0,
                                   nullptr, kModoSolido, kOpacidadTotal);
            x += pasoIcono;
            ++dibujados;
        }
        if (!fuente) continue;
        const char letra = modelo.GetLetraGrupo(grupo);
        const char texto[2] = {letra != 0 ? letra : '*', 0};
        lienzo.PintaTexto(fuente, ox + kLetraGrupoX, oy + y + fuente->GetAltoTexto(texto) / 4, 0, texto, kModoSolido);
    }
    if (filaRaton >= primeraFila && filaRaton < ultima) {
        const int32_t x = ox + margenIzquierdo - pasoIcono / 2 + 23;
        const int32_t y = oy + (filaRaton - primeraFila) * altoFila + margenSuperior + kAreaY0 - altoFila / 2;
        lienzo.RellenaRect({x, y, kAnchoMarco, 1}, kGris, 0);
        lienzo.RellenaRect({x, y + altoFila - 1, kAnchoMarco, 1}, kGris, 0);
        lienzo.RellenaRect({x, y, 1, altoFila}, kGris, 0);
        lienzo.RellenaRect({x + kAnchoMarco - 1, y, 1, altoFila}, kGris, 0);
    }
    if (!fuente) return;
    int32_t x = ox + kTiraX;
    for (char letra = 'A'; letra <= 'Z'; ++letra) {
        const char texto[2] = {letra, 0};
        const bool usada = modelo.IsLetraUsada(letra);
        lienzo.PintaTexto(fuente, x, oy + kTiraY, usada ? kBlanco : kMagenta, texto,
                          usada ? kModoResaltado : kModoSolido);
        x += fuente->GetAnchoTexto(texto) + 3;
    }
}

void V_MenuConfTeclado::EligeGrupo(int32_t grupo)
{
    if (std::find(filas.begin(), filas.end(), grupo) == filas.end()) return;
    grupoPendiente = grupo;
    letraPendiente = 0;
    PideConfirmacion(V_VentanaConfirmacion::TIPO_CUALQUIER_TECLA, IdTexto("PKEY"), nullptr, AVISO_TECLA, 1);
}

// The popup's answers come back as commands without a sender: the key pressed, the closing of
// the refusal notice, and the answer to the used-key question.
void V_MenuConfTeclado::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (emisor != nullptr) return;
    if (comando == AVISO_TECLA && grupoPendiente != SIN_GRUPO) {
        const int32_t tecla =
            PideConfirmacion(V_VentanaConfirmacion::TIPO_CUALQUIER_TECLA, IdTexto("PKEY"), nullptr, AVISO_TECLA, 1);
        const char letra = tecla >= 'a' && tecla <= 'z' ? static_cast<char>(tecla - 'a' + 'A')
                                                        : (tecla >= 0 && tecla < 128 ? static_cast<char>(tecla) : 0);
        switch (modelo.EligeLetra(grupoPendiente, letra)) {
        case ModeloConfTeclado::NO_LETRA:
            PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTexto("IKEY"), nullptr, AVISO_CERRADO, 0);
            break;
        case ModeloConfTeclado::OCUPADA:
            letraPendiente = letra;
            PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTexto("UKEY"), nullptr, AVISO_INTERCAMBIO, 3);
            return;
        default: break;
        }
        grupoPendiente = SIN_GRUPO;
        letraPendiente = 0;
        return;
    }
    if (comando == AVISO_CERRADO) {
        PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTexto("IKEY"), nullptr, AVISO_CERRADO, 0);
        grupoPendiente = SIN_GRUPO;
        return;
    }
    if (comando == AVISO_INTERCAMBIO && letraPendiente != 0) {
        const int32_t respuesta =
            PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTexto("UKEY"), nullptr, AVISO_INTERCAMBIO, 3);
        if (respuesta == V_VentanaConfirmacion::RESPUESTA_SI && grupoPendiente != SIN_GRUPO)
            modelo.Intercambia(grupoPendiente, letraPendiente);
        grupoPendiente = SIN_GRUPO;
        letraPendiente = 0;
    }
}

int32_t V_MenuConfTeclado::FilaEn(int32_t x, int32_t y) const
{
    const int32_t x0 = margenIzquierdo - pasoIcono / 2 + kAreaX0, x1 = 306 - margenIzquierdo - pasoIcono / 2;
    if (x < x0 || x > x1 || y < margenSuperior + kAreaY0 || y > kAreaY1 - margenSuperior) return -1;
    const int32_t fila = primeraFila + (altoFila / 2 + y - margenSuperior - kAreaY0) / altoFila;
    return fila < static_cast<int32_t>(filas.size()) && fila < primeraFila + filasPorPagina ? fila : -1;
}

void V_MenuConfTeclado::Desplaza(int32_t filasMas)
{
    const int32_t maximo = std::max(0, static_cast<int32_t>(filas.size()) - filasPorPagina);
    primeraFila = std::clamp(primeraFila + filasMas, 0, maximo);
}

void V_MenuConfTeclado::Vuelve()
{
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_OPCIONES);
}

void V_MenuConfTeclado::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    const int32_t x = evento.param1 - origen[0], y = evento.param2 - origen[1];
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE) {
        const int32_t fila = FilaEn(x, y);
        if (fila >= 0) EligeGrupo(filas[static_cast<size_t>(fila)]);
        if (x >= 273 && x <= 290 && y >= 90 && y <= 107) Desplaza(-1);
        if (x >= 273 && x <= 290 && y >= 381 && y <= 398) Desplaza(1);
    } else if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    } else if (evento.tipo == EVT_RATON_MOVIDO) {
        if (x >= kAreaX0 && x <= kAreaX1 && y >= kAreaY0 && y <= kAreaY1) {
            const int32_t fila = FilaEn(x, y);
            if (fila >= 0) filaRaton = fila;
        }
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

bool V_MenuConfTeclado::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: PulsaElemento(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_REPAG: Desplaza(-filasPorPagina); return true;
    case TECLA_AVPAG: Desplaza(filasPorPagina); return true;
    case TECLA_ARRIBA: Desplaza(-1); return true;
    case TECLA_ABAJO: Desplaza(1); return true;
    default: return false;
    }
}
