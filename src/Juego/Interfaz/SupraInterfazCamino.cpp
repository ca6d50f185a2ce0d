// The path arrow of the "CAMINO" button (see FlechaCamino.h): shown for the character of the
// current panel (the first member of a multiple selection) towards the information book's marked
// spot, removed by the button's other click, saved with the panels.
//
// Saved form, after the order queues: a presence word; with an arrow, its effect record (the
// active byte; when set, the byte again and the world id), then its scenario (4), position (three
// floats) and angle (4). Reading makes it again there: a position that is not a number fails the
// load; an arrow whose graphic cannot be made again is dropped with a message, the game goes on.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Juego/Armas/ObjetoAnimado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Interfaz/FlechaCamino.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PlanificacionRuta.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"

namespace {

constexpr const char* FICHERO_FLECHA = "FLECHA.ABI";
constexpr const char* ANIMACION_FLECHA = "BASE";
constexpr float RADIO_FLECHA = 30.0f, ALTURA_FLECHA = 30.0f;
// The tooltip keeps a spot's name whole below this length, else cuts it at a blank.
constexpr size_t LARGO_AYUDA = 65, CORTE_AYUDA = 61;

// The spot the book marks: the clicked objective's target, else its secondary viewer spot.
bool LugarMarcado(int32_t& escenario, Vector3D& punto)
{
    const VentanasJuego* libro = g_VentanasJuego;
    if (libro == nullptr) return false;
    if (libro->GetDestino().valido) {
        escenario = libro->GetDestino().escenario;
        punto = {libro->GetDestino().pos[0], libro->GetDestino().pos[1], libro->GetDestino().pos[2]};
        return true;
    }
    if (libro->GetSecundario().valido) {
        escenario = libro->GetSecundario().escenario;
        punto = {libro->GetSecundario().pos[0], libro->GetSecundario().pos[1], libro->GetSecundario().pos[2]};
        return true;
    }
    return false;
}

// The scenario index of a polygon in the world's list; -1 past its end.
int32_t IndiceEscenario(const PoligonoMapa* poligono)
{
    if (g_Mundo == nullptr) return -1;
    const int32_t i = g_Mundo->GetEscenarioDePoligono(poligono);
    return i >= 0 && i < g_Mundo->GetNumEscenariosMundo() ? i : -1;
}

}  // namespace

bool SupraInterfaz::IsConDestinoLibro() const
{
    int32_t escenario = -1;
    Vector3D punto;
    return LugarMarcado(escenario, punto);
}

bool SupraInterfaz::GetTextoCamino(char* salida, size_t tamano) const
{
    if (salida == nullptr || tamano == 0) return false;
    const VentanasJuego* libro = g_VentanasJuego;
    const char* nombre = libro != nullptr ? libro->GetEtiquetaDestino() : "";
    const size_t largo = std::strlen(nombre);
    if (largo < LARGO_AYUDA) {
        std::snprintf(salida, tamano, "%s", nombre);
        return true;
    }
    size_t corte = 0;
    for (size_t i = 0; i < CORTE_AYUDA; ++i)
        if (nombre[i] == ' ') corte = i;
    std::snprintf(salida, tamano, "%.*s ...", int(corte), nombre);
    return true;
}

Bicho* SupraInterfaz::GetBichoCamino() const
{
    if (subInterfazActual == nullptr) return nullptr;
    if (subInterfazActual == multiple) {
        const std::vector<Bicho*> lista = subInterfazActual->GetListaBichos();
        return lista.empty() ? nullptr : lista.front();
    }
    return subInterfazActual->GetBicho();
}

bool SupraInterfaz::QuitaCamino()
{
    if (!flechaCamino) return false;
    flechaCamino->Libera();
    flechaCamino.reset();
    return true;
}

void SupraInterfaz::MuestraCamino()
{
    QuitaCamino();
    if (subInterfazActual == nullptr || g_Mundo == nullptr) return;
    int32_t escenario = -1;
    Vector3D destino;
    if (!LugarMarcado(escenario, destino)) return;
    Bicho* bicho = GetBichoCamino();
    const Vector3D origen = bicho != nullptr ? bicho->GetPosicion() : Vector3D{};
    const GeometriaEscenario* geometria = g_Mundo->GetGeometriaEscenario(escenario);
    PoligonoMapa* poligonoDestino =
        geometria != nullptr ? geometria->GetPoligonoEnPunto(destino.x, destino.y) : nullptr;
    if (poligonoDestino == nullptr || bicho == nullptr) return;

    ResultadoRuta ruta;
    ruta.Inicializa();
    ruta.Reinicia();
    ruta.Vacia();
    FlagsMovimiento flags;
    PreparaFlagsMovimientoBicho(bicho, &flags, CAPACIDADES_RUTA_MOSTRADA);
    uint32_t angulo = 0;
    ColocacionFlecha colocacion;
    if (PlanificaRutaBicho(bicho, origen, bicho->GetPoligono(), destino, poligonoDestino, &ruta, &flags) == 1) {
        angulo = DireccionFlecha(origen.x, origen.y, destino.x, destino.y);
        colocacion = BuscaPuntoFlecha(poligonoDestino, destino, angulo);
    } else {
        colocacion = ColocaDesdeRuta(ruta, origen, angulo);
    }
    if (colocacion.poligono != nullptr) {
        EncuadraCamino(colocacion, angulo);
        QuitaCamino();
        flechaCamino = std::make_unique<ObjetoAnimado>();
        if (flechaCamino->Crea(FICHERO_FLECHA, ANIMACION_FLECHA, IndiceEscenario(colocacion.poligono),
                               colocacion.posicion, angulo, ObjetoAnimado::kSombraPropia, RADIO_FLECHA, ALTURA_FLECHA,
                               0.0f) != 0)
            plataforma::SalidaDepuracion("Interface: the path arrow FLECHA.ABI cannot be made\n");
    }
    ruta.Libera();
}

int32_t SupraInterfaz::GrabaCargaCamino(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t hay = flechaCamino ? 1 : 0;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (hay == 0) return 0;
    auto flecha = direccion == GRABA ? nullptr : std::make_unique<ObjetoAnimado>();
    ObjetoAnimado& objeto = direccion == GRABA ? *flechaCamino : *flecha;
    int32_t escenario = objeto.GetInstancia().GetEscenario();
    Vector3D posicion = objeto.GetInstancia().GetPosicion();
    uint32_t angulo = objeto.GetInstancia().GetAngulo();
    if (objeto.Serializa(direccion == GRABA ? 1 : 0, flujo) != 0 ||
        GrabaCargaValor(direccion, &escenario, flujo) != 0 || GrabaCargaValor(direccion, &posicion.x, flujo) != 0 ||
        GrabaCargaValor(direccion, &posicion.y, flujo) != 0 || GrabaCargaValor(direccion, &posicion.z, flujo) != 0 ||
        GrabaCargaValor(direccion, &angulo, flujo) != 0)
        return 1;
    if (direccion == GRABA) return 0;
    if (!std::isfinite(posicion.x) || !std::isfinite(posicion.y) || !std::isfinite(posicion.z)) return 1;
    // The arrow is made again where it stood; without its graphic the game goes on without it.
    if (flecha->Crea(FICHERO_FLECHA, ANIMACION_FLECHA, escenario, posicion, angulo, ObjetoAnimado::kSombraPropia,
                     RADIO_FLECHA, ALTURA_FLECHA, 0.0f) != 0) {
        plataforma::SalidaDepuracion(
            "Interface: the saved path arrow cannot be made again; the game goes on without it\n");
        return 0;
    }
    flechaCamino = std::move(flecha);
    return 0;
}
