// The world's life cycle: construction, initial values and the teardown in its fixed order.
#include "Juego/Mundo/Mundo.h"

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Mundo/ColaLlamadasDiferidas.h"
#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/VistaCompartida.h"

#include <cstring>
#include <new>

Mundo* g_Mundo = nullptr;

namespace {

// Default colours of the drawn vision cones (RGB565).
constexpr uint32_t COLOR_ENEMIGO_CERCA = 0x11C3;
constexpr uint32_t COLOR_ENEMIGO_LEJOS = 0x1101;
constexpr uint32_t COLOR_ALIADO_CERCA = 0x5181;
constexpr uint32_t COLOR_ALIADO_LEJOS = 0x3943;

// The run-time cables start with room for 8 and grow by 4.
constexpr int32_t CABLES_INICIALES = 8;
constexpr int32_t CRECIMIENTO_CABLES = 4;

}  // namespace

Mundo::Mundo()
{
    efectos.GetCablesDinamicos().Inicializa(CABLES_INICIALES, CRECIMIENTO_CABLES);
    CreaLlamadasDiferidas();
}

void Mundo::CreaLlamadasDiferidas()
{
    if (!gestores.GetLlamadasDiferidas())
        PonPropio(gestores.GetLlamadasDiferidas(), new (std::nothrow) ColaLlamadasDiferidas);
}

Mundo::~Mundo() { Libera(); }

void Mundo::PonValoresIniciales()
{
    LiberaContenido();
    cargado = 0;
    // A world released before is given its queue of deferred events again.
    CreaLlamadasDiferidas();
    cargaPartida.SetNodoEnCurso(nullptr);
    cargaPartida.SetValorEnCurso(0);
    cargaPartida.GetTablaNombresBichos().reset();
    cargaPartida.GetTablaNombresEntes().reset();
    nombreMision[0] = '\0';
    numPuntosSalida = 0;
    numEscenarios = 0;
    anguloBichosCercanos = 0;
    enCombate = 0;
    alumbrado.SetModoLuz(0);
    std::memset(alumbrado.GetColorize(), 0, 3);
    marcaRecorrido = 1;
    marcaVisita = 1;
    colorVistaEnemigoCerca = COLOR_ENEMIGO_CERCA;
    colorVistaEnemigoLejos = COLOR_ENEMIGO_LEJOS;
    colorVistaAliadoCerca = COLOR_ALIADO_CERCA;
    colorVistaAliadoLejos = COLOR_ALIADO_LEJOS;
}

void Mundo::LiberaSiCargado()
{
    if (cargado) LiberaContenido();
    cargado = 0;
}

void Mundo::Libera()
{
    // `LiberaSiCargado`, and the same release for a world that was filled but never finished
    // loading: it still holds what it was given. On an empty world the release touches nothing.
    LiberaContenido();
    cargado = 0;
    cargaPartida.GetTablaNombresEntes().reset();
    cargaPartida.GetTablaNombresBichos().reset();

    // The embedded containers, in the reverse order of construction.
    objetosEscena.GetVolumenesEspeciales().Vacia();
    gestores.GetListaTransfers().reset();
    objetosEscena.GetClaves().Vacia();
    listas.GetSolidosEnRejilla().Vacia();
    listas.GetSolidosEstaticos().Vacia();
    listas.GetEntesBorrados().Vacia();
    listas.GetEntes().Vacia();
    listas.GetBichosBorrados().Vacia();
    listas.GetDummiesActivos().Vacia();
    listas.GetConjuntoDibujo().Vacia();
    listas.GetDummies().Vacia();
    for (ListaDiferida<Bicho*>* lista :
         {&listas.GetListaAliados(), &listas.GetListaEnemigos(), &listas.GetListaAnimados(), &listas.GetListaParpadeo(),
          &listas.GetListaFlae(), &listas.GetListaFlas(), &listas.GetListaEjec(), &listas.GetListaEsqu(),
          &listas.GetListaOclu(), &listas.GetListaChoc(), &listas.GetListaVisi(), &listas.GetListaSelp(),
          &listas.GetListaSele(), &listas.GetBichos()})
        lista->Vacia();
    gestores.GetLlamadasDiferidas().reset();
}

void Mundo::VaciaListasDeBichos()
{
    for (ListaDiferida<Bicho*>* lista :
         {&listas.GetListaSele(), &listas.GetListaSelp(), &listas.GetListaVisi(), &listas.GetListaChoc(),
          &listas.GetListaOclu(), &listas.GetListaEsqu(), &listas.GetListaEjec(), &listas.GetListaFlas(),
          &listas.GetListaFlae(), &listas.GetListaParpadeo(), &listas.GetListaAnimados(), &listas.GetListaEnemigos(),
          &listas.GetListaAliados()})
        lista->Vacia();
    listas.GetBichosBorrados().Vacia();
    listas.GetSolidosEstaticos().Vacia();
    listas.GetSolidosEnRejilla().Vacia();
}

void Mundo::LiberaContenido()
{
    // 1.
    gestores.GetCreadorTramosPared().reset();
    // 2.
    efectos.GetEfectosGraficos().VaciaBorrando();
    efectos.GetImpactos().VaciaBorrando();
    efectos.GetEfectosAnimados().VaciaBorrando();
    // 3. No list may keep pointing at a deleted bicho.
    VaciaPlantilla();  // the roster never names a deleted bicho
    BorraTodosBichos();
    VaciaListasDeBichos();
    BorraTodosEntes();
    BorraTodasExplosiones();
    // 4.
    objetosEscena.GetCables().VaciaBorrando();
    objetosEscena.GetDescripcionesFachada().VaciaBorrando();
    objetosEscena.GetParedesGolpeables().VaciaBorrando();
    // 5.
    BorraTodosDummies();
    BorraDetectoresExplosion();
    BorraFarolas();
    BorraLuces();
    BorraVolumenesOcupacion();
    BorraObjetosEfecto();
    // 6.
    gestores.GetGeometrias().reset();
    gestores.GetGrafosManiobra().reset();
    puntosSalida.reset();
    numPuntosSalida = 0;
    gestores.GetControlAtropello().reset();
    // The particle hoses take their objects out of the scenarios' views, so they go first.
    gestores.GetParticulas().reset();
    gestores.GetEscenarios().reset();
    gestores.GetIntendencia().reset();
    gestores.GetZonasPerdidas().reset();
    gestores.GetDirectorioAnims().reset();
    gestores.GetFuentesSonido().reset();
    gestores.GetGruposScript().reset();
    gestores.GetRegistroEstimulos().reset();
    gestores.GetGestorRuidos().reset();
    gestores.GetGeneradorTokens().reset();
    // 7.
    objetosEscena.GetAreas().VaciaBorrando();
    // 8.
    if (LiberacionEjecuciones* ejecuciones = CaraDe(gestores.GetGestorEjecuciones())) ejecuciones->LiberaEjecuciones();
    gestores.GetVistaEnemigo().reset();
    gestores.GetPasoAvistamientos().reset();
    gestores.GetAvistamientos().reset();
    gestores.GetGestorMarcadores().reset();
    gestores.GetTestigo().reset();
    gestores.GetBancoPosiciones().reset();
    gestores.GetMapaInvasion().reset();
    bichosPorEscenario.reset();
    numEscenarios = 0;
    // The shared vision and the crowd types go with the mission's world.
    VistaCompartida::Libera();
    TiposChusma::Libera();
    gestores.GetZonasAlarma().reset();
    gestores.GetAvisosZona().reset();
    nodosRegistro.clear();  // their nodes go with the reserve
    gestores.GetReservaRegistros().reset();
    gestores.GetGestorSndFis().reset();
    gestores.GetRegistroEscalas().reset();
    gestores.GetIndiceAccesosEscala().reset();
    gestores.GetRegistroPuertas().reset();
    anunciosExplosion.Vacia();
    gestores.GetCambiosSectores().reset();
    gestores.GetGestorEjecuciones().reset();
    gestores.GetModificacionesDatos().reset();
    gestores.GetDestrozosLogicos().reset();
    gestores.GetDestrozosGraficos().reset();
    gestores.GetGestorCarceles().reset();
    gestores.GetLineasParedesRompibles().reset();
    gestores.GetScriptsEventosDestruccion().reset();
    gestores.GetPuntosHuidaDisimulo().reset();
    gestores.GetPuntosHuida().reset();
    // 9. Sector changes still pending are dropped with the rest.
    objetosEscena.GetMarcasPosicion().VaciaBorrando();
    for (int32_t i = 0; i < efectos.GetCablesDinamicos().GetCuenta(); ++i) efectos.GetCablesDinamicos()[i].reset();
    efectos.GetCablesDinamicos().Inicializa(CABLES_INICIALES, CRECIMIENTO_CABLES);
    bytesEscenario.reset();
    gestores.GetMascarasEscenario().reset();
    gestores.GetLluviaEscenarios().reset();
    // The trails take their scent sources out of the list, so they go first.
    gestores.GetRastros().reset();
    gestores.GetOlores().reset();
    objetosEscena.GetCambiosSectorPendientes().VaciaBorrando();
}

void Mundo::BorraTodasExplosiones()
{
    efectos.GetExplosiones().VaciaBorrando();
    efectos.GetExplosionesNuevas().VaciaBorrando();
}

void Mundo::BorraDetectoresExplosion() { efectos.GetDetectoresExplosion().VaciaBorrando(); }

void Mundo::BorraFarolas() { alumbrado.GetFarolas().VaciaBorrando(); }

void Mundo::BorraLuces() { alumbrado.GetLuces().VaciaBorrando(); }

void Mundo::BorraVolumenesOcupacion() { objetosEscena.GetVolumenesOcupacion().VaciaBorrando(); }

void Mundo::BorraObjetosEfecto() { efectos.GetObjetosEfecto().VaciaBorrando(); }
