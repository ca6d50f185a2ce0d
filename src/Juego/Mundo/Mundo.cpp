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
    listaTransfers.Borra();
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
    llamadasDiferidas.Borra();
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
    creadorTramosPared.Borra();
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
    geometrias.Borra();
    grafosManiobra.Borra();
    puntosSalida.reset();
    numPuntosSalida = 0;
    controlAtropello.Borra();
    escenarios.Borra();
    intendencia.Borra();
    zonasPerdidas.Borra();
    directorioAnims.Borra();
    fuentesSonido.Borra();
    gruposScript.Borra();
    particulas.Borra();
    tablaReservas.Borra();
    gestorRuidos.Borra();
    generadorTokens.Borra();
    // 7.
    areas.VaciaBorrando();
    // 8.
    if (LiberacionEjecuciones* ejecuciones = gestorEjecuciones.GetCara()) ejecuciones->LiberaEjecuciones();
    vistaEnemigo.Borra();
    pasoAvistamientos.Borra();
    avistamientos.Borra();
    gestorMarcadores.Borra();
    testigo.Borra();
    bancoPosiciones.Borra();
    mapaInvasion.Borra();
    bichosPorEscenario.reset();
    numEscenarios = 0;
    if (servicios) servicios->ReiniciaVistaCompartida();
    zonasAlarma.Borra();
    avisosZona.Borra();
    nodosRegistro.clear();  // their nodes go with the reserve
    reservaRegistros.Borra();
    gestorSndFis.Borra();
    registroEscalas.Borra();
    indiceAccesosEscala.Borra();
    registroPuertas.Borra();
    anunciosExplosion.Vacia();
    cambiosSectores.Borra();
    gestorEjecuciones.Borra();
    modificacionesDatos.Borra();
    destrozosLogicos.Borra();
    destrozosGraficos.Borra();
    gestorCarceles.Borra();
    lineasParedesRompibles.Borra();
    scriptsEventosDestruccion.Borra();
    puntosHuidaDisimulo.Borra();
    puntosHuida.Borra();
    // 9. Sector changes still pending are dropped with the rest.
    marcasPosicion.VaciaBorrando();
    for (int32_t i = 0; i < cablesDinamicos.GetCuenta(); ++i) cablesDinamicos[i].Borra();
    cablesDinamicos.Inicializa(CABLES_INICIALES, CRECIMIENTO_CABLES);
    bytesEscenario.reset();
    mascarasEscenario.Borra();
    ruidosPorEscenario.Borra();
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
