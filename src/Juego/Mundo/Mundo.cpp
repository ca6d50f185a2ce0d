// The world's life cycle: construction, initial values and the teardown in its fixed order.
#include "Juego/Mundo/Mundo.h"

#include "Juego/Bichos/Plantilla.h"

#include <cstring>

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

Mundo::Mundo() : cablesDinamicos("Mundo::cablesDinamicos")
{
    cablesDinamicos.Inicializa(CABLES_INICIALES, CRECIMIENTO_CABLES);
}

Mundo::~Mundo() { Libera(); }

void Mundo::PonValoresIniciales()
{
    LiberaContenido();
    cargado = 0;
    nodoEnCurso = nullptr;
    valorEnCurso = 0;
    tablaNombresBichos.reset();
    tablaNombresEntes.reset();
    nombreMision[0] = '\0';
    numPuntosSalida = 0;
    numEscenarios = 0;
    anguloBichosCercanos = 0;
    enCombate = 0;
    modoLuz = 0;
    std::memset(colorize, 0, sizeof colorize);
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
    tablaNombresEntes.reset();
    tablaNombresBichos.reset();

    // The embedded containers, in the reverse order of construction.
    volumenesEspeciales.Vacia();
    listaTransfers.reset();
    claves.Vacia();
    solidosEnRejilla.Vacia();
    solidosEstaticos.Vacia();
    entesBorrados.Vacia();
    entes.Vacia();
    bichosBorrados.Vacia();
    dummiesActivos.Vacia();
    conjuntoDibujo.Vacia();
    dummies.Vacia();
    for (ListaDiferida<Bicho*>* lista :
         {&listaAliados, &listaEnemigos, &listaAnimados, &listaParpadeo, &listaFlae, &listaFlas, &listaEjec, &listaEsqu,
          &listaOclu, &listaChoc, &listaVisi, &listaSelp, &listaSele, &bichos})
        lista->Vacia();
    llamadasDiferidas.reset();
}

void Mundo::VaciaListasDeBichos()
{
    for (ListaDiferida<Bicho*>* lista :
         {&listaSele, &listaSelp, &listaVisi, &listaChoc, &listaOclu, &listaEsqu, &listaEjec, &listaFlas, &listaFlae,
          &listaParpadeo, &listaAnimados, &listaEnemigos, &listaAliados})
        lista->Vacia();
    bichosBorrados.Vacia();
    solidosEstaticos.Vacia();
    solidosEnRejilla.Vacia();
}

void Mundo::LiberaContenido()
{
    // 1.
    creadorTramosPared.reset();
    // 2.
    efectosGraficos.VaciaBorrando();
    impactos.VaciaBorrando();
    efectosAnimados.VaciaBorrando();
    // 3. No list may keep pointing at a deleted bicho.
    VaciaPlantilla();  // the roster never names a deleted bicho
    BorraTodosBichos();
    VaciaListasDeBichos();
    BorraTodosEntes();
    BorraTodasExplosiones();
    // 4.
    cables.VaciaBorrando();
    descripcionesFachada.VaciaBorrando();
    paredesGolpeables.VaciaBorrando();
    // 5.
    BorraTodosDummies();
    BorraDetectoresExplosion();
    BorraFarolas();
    BorraLuces();
    BorraVolumenesOcupacion();
    BorraObjetosEfecto();
    // 6.
    geometrias.reset();
    grafosManiobra.reset();
    puntosSalida.reset();
    numPuntosSalida = 0;
    controlAtropello.reset();
    escenarios.reset();
    intendencia.reset();
    zonasPerdidas.reset();
    directorioAnims.reset();
    fuentesSonido.reset();
    gruposScript.reset();
    particulas.reset();
    tablaReservas.reset();
    gestorRuidos.reset();
    generadorTokens.reset();
    // 7.
    areas.VaciaBorrando();
    // 8.
    if (LiberacionEjecuciones* ejecuciones = CaraDe(gestorEjecuciones)) ejecuciones->LiberaEjecuciones();
    vistaEnemigo.reset();
    pasoAvistamientos.reset();
    avistamientos.reset();
    gestorMarcadores.reset();
    testigo.reset();
    bancoPosiciones.reset();
    mapaInvasion.reset();
    bichosPorEscenario.reset();
    numEscenarios = 0;
    if (servicios) servicios->ReiniciaVistaCompartida();
    zonasAlarma.reset();
    avisosZona.reset();
    nodosRegistro.clear();  // their nodes go with the reserve
    reservaRegistros.reset();
    gestorSndFis.reset();
    registroEscalas.reset();
    indiceAccesosEscala.reset();
    registroPuertas.reset();
    anunciosExplosion.Vacia();
    cambiosSectores.reset();
    gestorEjecuciones.reset();
    modificacionesDatos.reset();
    destrozosLogicos.reset();
    destrozosGraficos.reset();
    gestorCarceles.reset();
    lineasParedesRompibles.reset();
    scriptsEventosDestruccion.reset();
    puntosHuidaDisimulo.reset();
    puntosHuida.reset();
    // 9. Sector changes still pending are dropped with the rest.
    marcasPosicion.VaciaBorrando();
    for (int32_t i = 0; i < cablesDinamicos.GetCuenta(); ++i) cablesDinamicos[i].reset();
    cablesDinamicos.Inicializa(CABLES_INICIALES, CRECIMIENTO_CABLES);
    bytesEscenario.reset();
    mascarasEscenario.reset();
    ruidosPorEscenario.reset();
    cambiosSectorPendientes.VaciaBorrando();
}

void Mundo::BorraTodasExplosiones()
{
    explosiones.VaciaBorrando();
    explosionesNuevas.VaciaBorrando();
}

void Mundo::BorraDetectoresExplosion() { detectoresExplosion.VaciaBorrando(); }

void Mundo::BorraFarolas() { farolas.VaciaBorrando(); }

void Mundo::BorraLuces() { luces.VaciaBorrando(); }

void Mundo::BorraVolumenesOcupacion() { volumenesOcupacion.VaciaBorrando(); }

void Mundo::BorraObjetosEfecto() { objetosEfecto.VaciaBorrando(); }
