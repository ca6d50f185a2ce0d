// The managers and registries that live as long as a mission, each owned through `Propio` (their
// classes are only declared here): created by the world section reader or by the part that builds
// their class, released by the world's teardown in its fixed order.
#pragma once

#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Mundo/CarasRegistrosMundo.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Mapa/ServiciosMundo.h"

class BancoGrafosManiobra;
class BancoPosiciones;
class CPoolMemoria;
class CambiosSectores;
class ColaGranadas;
class ColaLlamadasDiferidas;
class ListaEmisoresParticulas;
class ControlAtropello;
class CreadorTramosPared;
class DibujoConoVista;
class FuentesSonidoEscenario;
class GEDirectorioAnims;
class GeneradorTokens;
class GestorCarceles;
class GestorDestrozosGraficos;
class GestorDestrozosLogicos;
class GestorEjecucionesScript;
class GestorPuntosHuida;
class GestorRuidos;
class GestorSndFis;
class IndiceAccesosEscala;
class Intendencia;
class LineasParedesRompibles;
class ListaAvistamientos;
class ListaEscenarios;
class ListaGeometriasEscenario;
class ListaGruposScript;
class ListaOlores;
class ListaRastros;
class ListaPuertas;
class ListaTransfers;
class MI_Mapa;
class MascarasEscenario;
class ObjetivoCono;
class PasoAvistamientos;
class PuntosHuidaDisimulo;
class RegistroEscalas;
class RegistroPuertas;
class LluviaEscenarios;
class ScriptsEventosDestruccion;
class RegistroEstimulos;
class Testigo;
class ZonasAlarma;
class ZonasPerdidas;

class GestoresMundo {
public:
    Propio<CreadorTramosPared, AvisosListaEsqu>& GetCreadorTramosPared() { return creadorTramosPared; }
    const Propio<CreadorTramosPared, AvisosListaEsqu>& GetCreadorTramosPared() const { return creadorTramosPared; }
    Propio<Intendencia>& GetIntendencia() { return intendencia; }
    const Propio<Intendencia>& GetIntendencia() const { return intendencia; }
    Propio<ZonasPerdidas>& GetZonasPerdidas() { return zonasPerdidas; }
    const Propio<ZonasPerdidas>& GetZonasPerdidas() const { return zonasPerdidas; }
    Propio<ZonasAlarma>& GetZonasAlarma() { return zonasAlarma; }
    const Propio<ZonasAlarma>& GetZonasAlarma() const { return zonasAlarma; }
    Propio<ColaGranadas>& GetAvisosZona() { return avisosZona; }
    const Propio<ColaGranadas>& GetAvisosZona() const { return avisosZona; }
    Propio<GestorRuidos>& GetGestorRuidos() { return gestorRuidos; }
    const Propio<GestorRuidos>& GetGestorRuidos() const { return gestorRuidos; }
    Propio<GestorSndFis>& GetGestorSndFis() { return gestorSndFis; }
    const Propio<GestorSndFis>& GetGestorSndFis() const { return gestorSndFis; }
    Propio<RegistroEscalas, CaraRegistroBichos>& GetRegistroEscalas() { return registroEscalas; }
    const Propio<RegistroEscalas, CaraRegistroBichos>& GetRegistroEscalas() const { return registroEscalas; }
    Propio<IndiceAccesosEscala, CaraIndiceAccesosEscala>& GetIndiceAccesosEscala() { return indiceAccesosEscala; }
    const Propio<IndiceAccesosEscala, CaraIndiceAccesosEscala>& GetIndiceAccesosEscala() const
    {
        return indiceAccesosEscala;
    }
    Propio<RegistroPuertas, CaraRegistroBichos>& GetRegistroPuertas() { return registroPuertas; }
    const Propio<RegistroPuertas, CaraRegistroBichos>& GetRegistroPuertas() const { return registroPuertas; }
    Propio<ControlAtropello>& GetControlAtropello() { return controlAtropello; }
    const Propio<ControlAtropello>& GetControlAtropello() const { return controlAtropello; }
    Propio<CambiosSectores, CaraCambiosSectores>& GetCambiosSectores() { return cambiosSectores; }
    const Propio<CambiosSectores, CaraCambiosSectores>& GetCambiosSectores() const { return cambiosSectores; }
    Propio<GeneradorTokens>& GetGeneradorTokens() { return generadorTokens; }
    const Propio<GeneradorTokens>& GetGeneradorTokens() const { return generadorTokens; }
    Propio<ObjetivoCono>& GetGestorMarcadores() { return gestorMarcadores; }
    const Propio<ObjetivoCono>& GetGestorMarcadores() const { return gestorMarcadores; }
    Propio<FuentesSonidoEscenario>& GetFuentesSonido() { return fuentesSonido; }
    const Propio<FuentesSonidoEscenario>& GetFuentesSonido() const { return fuentesSonido; }
    Propio<ListaGruposScript>& GetGruposScript() { return gruposScript; }
    const Propio<ListaGruposScript>& GetGruposScript() const { return gruposScript; }
    Propio<ListaEmisoresParticulas>& GetParticulas() { return particulas; }
    const Propio<ListaEmisoresParticulas>& GetParticulas() const { return particulas; }
    Propio<RegistroEstimulos>& GetRegistroEstimulos() { return registroEstimulos; }
    const Propio<RegistroEstimulos>& GetRegistroEstimulos() const { return registroEstimulos; }
    Propio<ListaPuertas>& GetModificacionesDatos() { return modificacionesDatos; }
    const Propio<ListaPuertas>& GetModificacionesDatos() const { return modificacionesDatos; }
    Propio<ColaLlamadasDiferidas>& GetLlamadasDiferidas() { return llamadasDiferidas; }
    const Propio<ColaLlamadasDiferidas>& GetLlamadasDiferidas() const { return llamadasDiferidas; }
    Propio<ListaTransfers>& GetListaTransfers() { return listaTransfers; }
    const Propio<ListaTransfers>& GetListaTransfers() const { return listaTransfers; }
    Propio<CPoolMemoria>& GetReservaRegistros() { return reservaRegistros; }
    const Propio<CPoolMemoria>& GetReservaRegistros() const { return reservaRegistros; }
    Propio<ListaGeometriasEscenario>& GetGeometrias() { return geometrias; }
    const Propio<ListaGeometriasEscenario>& GetGeometrias() const { return geometrias; }
    Propio<BancoGrafosManiobra>& GetGrafosManiobra() { return grafosManiobra; }
    const Propio<BancoGrafosManiobra>& GetGrafosManiobra() const { return grafosManiobra; }
    Propio<ListaEscenarios>& GetEscenarios() { return escenarios; }
    const Propio<ListaEscenarios>& GetEscenarios() const { return escenarios; }
    Propio<GEDirectorioAnims>& GetDirectorioAnims() { return directorioAnims; }
    const Propio<GEDirectorioAnims>& GetDirectorioAnims() const { return directorioAnims; }
    Propio<BancoPosiciones>& GetBancoPosiciones() { return bancoPosiciones; }
    const Propio<BancoPosiciones>& GetBancoPosiciones() const { return bancoPosiciones; }
    Propio<DibujoConoVista>& GetVistaEnemigo() { return vistaEnemigo; }
    const Propio<DibujoConoVista>& GetVistaEnemigo() const { return vistaEnemigo; }
    Propio<Testigo>& GetTestigo() { return testigo; }
    const Propio<Testigo>& GetTestigo() const { return testigo; }
    Propio<PasoAvistamientos>& GetPasoAvistamientos() { return pasoAvistamientos; }
    const Propio<PasoAvistamientos>& GetPasoAvistamientos() const { return pasoAvistamientos; }
    Propio<ListaAvistamientos>& GetAvistamientos() { return avistamientos; }
    const Propio<ListaAvistamientos>& GetAvistamientos() const { return avistamientos; }
    Propio<MI_Mapa>& GetMapaInvasion() { return mapaInvasion; }
    const Propio<MI_Mapa>& GetMapaInvasion() const { return mapaInvasion; }
    Propio<GestorDestrozosLogicos>& GetDestrozosLogicos() { return destrozosLogicos; }
    const Propio<GestorDestrozosLogicos>& GetDestrozosLogicos() const { return destrozosLogicos; }
    Propio<GestorDestrozosGraficos>& GetDestrozosGraficos() { return destrozosGraficos; }
    const Propio<GestorDestrozosGraficos>& GetDestrozosGraficos() const { return destrozosGraficos; }
    Propio<LineasParedesRompibles>& GetLineasParedesRompibles() { return lineasParedesRompibles; }
    const Propio<LineasParedesRompibles>& GetLineasParedesRompibles() const { return lineasParedesRompibles; }
    Propio<ScriptsEventosDestruccion>& GetScriptsEventosDestruccion() { return scriptsEventosDestruccion; }
    const Propio<ScriptsEventosDestruccion>& GetScriptsEventosDestruccion() const { return scriptsEventosDestruccion; }
    Propio<GestorCarceles>& GetGestorCarceles() { return gestorCarceles; }
    const Propio<GestorCarceles>& GetGestorCarceles() const { return gestorCarceles; }
    Propio<PuntosHuidaDisimulo>& GetPuntosHuidaDisimulo() { return puntosHuidaDisimulo; }
    const Propio<PuntosHuidaDisimulo>& GetPuntosHuidaDisimulo() const { return puntosHuidaDisimulo; }
    Propio<GestorPuntosHuida>& GetPuntosHuida() { return puntosHuida; }
    const Propio<GestorPuntosHuida>& GetPuntosHuida() const { return puntosHuida; }
    Propio<GestorEjecucionesScript, LiberacionEjecuciones>& GetGestorEjecuciones() { return gestorEjecuciones; }
    const Propio<GestorEjecucionesScript, LiberacionEjecuciones>& GetGestorEjecuciones() const
    {
        return gestorEjecuciones;
    }
    Propio<MascarasEscenario>& GetMascarasEscenario() { return mascarasEscenario; }
    const Propio<MascarasEscenario>& GetMascarasEscenario() const { return mascarasEscenario; }
    Propio<LluviaEscenarios>& GetLluviaEscenarios() { return lluviaEscenarios; }
    const Propio<LluviaEscenarios>& GetLluviaEscenarios() const { return lluviaEscenarios; }
    // The scent sources the smells walk.
    Propio<ListaOlores>& GetOlores() { return olores; }
    const Propio<ListaOlores>& GetOlores() const { return olores; }
    // The trails, each a scent source while it lasts.
    Propio<ListaRastros>& GetRastros() { return rastros; }
    const Propio<ListaRastros>& GetRastros() const { return rastros; }

private:
    Propio<CreadorTramosPared, AvisosListaEsqu> creadorTramosPared;
    Propio<Intendencia> intendencia;
    Propio<ZonasPerdidas> zonasPerdidas;
    Propio<ZonasAlarma> zonasAlarma;
    Propio<ColaGranadas> avisosZona;
    Propio<GestorRuidos> gestorRuidos;
    Propio<GestorSndFis> gestorSndFis;
    Propio<RegistroEscalas, CaraRegistroBichos> registroEscalas;
    Propio<IndiceAccesosEscala, CaraIndiceAccesosEscala> indiceAccesosEscala;
    Propio<RegistroPuertas, CaraRegistroBichos> registroPuertas;
    Propio<ControlAtropello> controlAtropello;
    Propio<CambiosSectores, CaraCambiosSectores> cambiosSectores;
    Propio<GeneradorTokens> generadorTokens;
    Propio<ObjetivoCono> gestorMarcadores;
    Propio<FuentesSonidoEscenario> fuentesSonido;
    Propio<ListaGruposScript> gruposScript;
    Propio<ListaEmisoresParticulas> particulas;
    Propio<RegistroEstimulos> registroEstimulos;
    Propio<ListaPuertas> modificacionesDatos;
    Propio<ColaLlamadasDiferidas> llamadasDiferidas;
    Propio<ListaTransfers> listaTransfers;
    Propio<CPoolMemoria> reservaRegistros;
    Propio<ListaGeometriasEscenario> geometrias;
    Propio<BancoGrafosManiobra> grafosManiobra;
    Propio<ListaEscenarios> escenarios;
    Propio<GEDirectorioAnims> directorioAnims;
    Propio<BancoPosiciones> bancoPosiciones;
    Propio<DibujoConoVista> vistaEnemigo;
    Propio<Testigo> testigo;
    Propio<PasoAvistamientos> pasoAvistamientos;
    Propio<ListaAvistamientos> avistamientos;
    Propio<MI_Mapa> mapaInvasion;
    Propio<GestorDestrozosLogicos> destrozosLogicos;
    Propio<GestorDestrozosGraficos> destrozosGraficos;
    Propio<LineasParedesRompibles> lineasParedesRompibles;
    Propio<ScriptsEventosDestruccion> scriptsEventosDestruccion;
    Propio<GestorCarceles> gestorCarceles;
    Propio<PuntosHuidaDisimulo> puntosHuidaDisimulo;
    Propio<GestorPuntosHuida> puntosHuida;
    Propio<GestorEjecucionesScript, LiberacionEjecuciones> gestorEjecuciones;
    Propio<MascarasEscenario> mascarasEscenario;
    Propio<LluviaEscenarios> lluviaEscenarios;
    Propio<ListaOlores> olores;
    Propio<ListaRastros> rastros;
};
