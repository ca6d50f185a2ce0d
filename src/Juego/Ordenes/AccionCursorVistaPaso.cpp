#include "Juego/Ordenes/AccionCursorVistaPaso.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Vistas/CamaraSeguimiento.h"

namespace {
constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t TIPO_ESCALA = 3;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;
constexpr int32_t EVENTO_VISTA_PASO = 135;
constexpr int32_t EVENTO_FIN_VISTA_PASO = 136;
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;

Bicho* GetObjetivo(const PuntoCursor& punto)
{
    if (punto.BichoCursor != nullptr) return punto.BichoCursor;
    return punto.DummyCursor != nullptr ? punto.DummyCursor->dueno : nullptr;
}

// The main view shows the position of the scene, turned by the angle plus the view's rotation.
void MuestraLado(const PosMundo& pos, int32_t escena, uint32_t angulo)
{
    if (escena < 0 || g_VistaPrincipal == nullptr || !g_VistaPrincipal->HayVista()) return;
    const uint32_t giro = angulo + g_VistaPrincipal->GetGiro();
    g_VistaPrincipal->PonEnVista(escena, pos, giro, g_VistaPrincipal->GetInclinacion());
}

// The far side of the passage the bicho is, by its kind; false for other kinds.
bool GetLadoPaso(const Bicho* paso, PosMundo& pos, int32_t& escena, uint32_t& angulo)
{
    const int32_t tipo = paso->GetTipoCompor();
    if (tipo == TIPO_COMPOR_PUERTA) {
        const DatosPuerta* puerta = static_cast<const DatosPuerta*>(paso->GetDatosTipo());
        if (puerta == nullptr) return false;
        pos = {puerta->posicionSalida.x, puerta->posicionSalida.y, puerta->posicionSalida.z, puerta->poligonoSalida};
        escena = puerta->escenarioSalida;
        angulo = puerta->anguloSalida - (paso->GetAngulo() + MEDIA_VUELTA);
        return true;
    }
    if (tipo != TIPO_VENTANA && tipo != TIPO_ESCALA && tipo != TIPO_ACCESO_ESCALA) return false;
    if (!GetLadoOpuestoPaso(paso, pos, escena, angulo)) return false;
    if (tipo == TIPO_VENTANA) angulo -= paso->GetAngulo() + MEDIA_VUELTA;
    return true;
}

// The view of the other side of a floor polygon: a transfer's destination, the diving scene under
// water, the scene one surfaces to from under water.
void MuestraLadoSuelo(const PuntoCursor& punto)
{
    const PoligonoMapa* poligono = punto.PoligonoSuelo;
    if (g_Mundo == nullptr) return;
    const Vector3D p{punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2]};
    if (poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES) {
        ListaTransfers* transfers = g_Mundo->Gestores().GetListaTransfers().get();
        Transfer* t = transfers != nullptr ? transfers->BuscaTransfer(poligono) : nullptr;
        if (t == nullptr || t->poligonoDestino == nullptr) return;
        const PosMundo destino{t->posicionDestino[0], t->posicionDestino[1], t->posicionDestino[2], t->poligonoDestino};
        MueveCamaraVisorAPos(t->posicionDestino, destino, t->anguloDestino);
        return;
    }
    int32_t escena = -1;
    if (poligono->tipoTerreno == TERRENO_CURSOR_AGUA) {
        escena = g_Mundo->GetEscenarioBuceo(poligono);
    } else if (poligono->tipoTerreno == TERRENO_CURSOR_BAJO_AGUA) {
        escena = g_Mundo->GetEscenarioSalidaBuceo(punto.NumEscenario);
    } else {
        return;
    }
    if (escena < 0) return;
    PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(escena, p);
    if (suelo == nullptr) return;
    const float objetivo[3] = {p.x, p.y, p.z};
    MueveCamaraVisorAPos(objetivo, PosMundo{p.x, p.y, p.z, suelo}, 0);
}
}  // namespace

int32_t AccionCursorVistaPaso::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorVistaPaso::IsValidoSobreBicho(Bicho*, Bicho*) { return true; }

bool AccionCursorVistaPaso::IsValidoSobreObjeto(Area*, Bicho*) { return true; }

int32_t AccionCursorVistaPaso::GetCursor(const PuntoCursor&, Bicho*) { return 75; }

bool AccionCursorVistaPaso::IsValidoSobreAliados() { return true; }

bool AccionCursorVistaPaso::IsCancelablePorClicDerecho(Bicho*) { return true; }

void AccionCursorVistaPaso::ProcesaRaton(const EventoRatonMundo& evento, Bicho*)
{
    Bicho* objetivo = GetObjetivo(evento.punto);
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (objetivo != nullptr) objetivo->RecibeEvento(EVENTO_FIN_VISTA_PASO, nullptr);
        return;
    }
    if (evento.tipo != RATON_CLIC) return;
    if (objetivo != nullptr) {
        objetivo->RecibeEvento(EVENTO_VISTA_PASO, nullptr);
        PosMundo pos;
        int32_t escena = -1;
        uint32_t angulo = 0;
        if (GetLadoPaso(objetivo, pos, escena, angulo)) MuestraLado(pos, escena, angulo);
    } else if (evento.punto.PoligonoSuelo != nullptr) {
        MuestraLadoSuelo(evento.punto);
    }
}
