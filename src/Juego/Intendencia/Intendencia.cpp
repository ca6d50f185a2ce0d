#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/Intendencia.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"

namespace {

// The noise kinds the noise reactions hear: shots (1 to 3), 5 and explosions (8).
bool IsRuidoDeReaccion(int32_t tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 5 || tipo == 8; }

void InformaIntendencia(const char* formato, const char* texto)
{
    char linea[320];
    std::snprintf(linea, sizeof linea, formato, texto);
    plataforma::SalidaDepuracion(linea);
}

// The "EVENTO_CHEAT_FINAL" text: at most 30 characters are read.
constexpr int32_t TAM_EVENTO_FINAL = 31;

}  // namespace

Intendencia::Intendencia() { EventoFinal = EmpaquetaCodigo("----"); }

Intendencia::~Intendencia()
{
    Descarga();
    Libera();
}

void Intendencia::Omite(const char* seccion) { partesOmitidas.push_back(seccion); }

void Intendencia::CreaPartes()
{
    Eventos = std::make_unique<EventosMision>(*this);
    Fin = std::make_unique<FinMision>(*this);
    Demo = ModoDemo{};
    Estadisticas = std::make_unique<EstadisticasMision>(this);
    Reglas = std::make_unique<ReglasMision>(this);
    Reacciones = std::make_unique<ReaccionesRuido>();
    Flags = std::make_unique<FlagsIntendencia>();
    Zonas = std::make_unique<ListaZonasMapa>(GetEscenariosMundoEnCurso(), GetGeometriasMundoEnCurso());
    Info = std::make_unique<InfoJugador>();
    ZonasMarcadas = std::make_unique<ListaZonasVisibles>();
    Info->SetZonas(Zonas.get(), ZonasMarcadas.get());
    ListaAlarmas = std::make_unique<Alarmas>();
    Interruptores = std::make_unique<TablaInterruptores>();
    Piezas = std::make_unique<GestorChichinabos>(*this);
    Listas = std::make_unique<ListasBichos>();
    Variables = std::make_unique<VariablesMision>();
}

// ---- Reading --------------------------------------------------------------------------------------

int32_t Intendencia::Carga(const NodoDatos* nodo)
{
    Libera();
    Cargada = 0;
    PrimerTickHecho = AlarmaAlVerAliado = HayEventoFinal_ = 0;
    EventoFinal = EmpaquetaCodigo("----");
    partesOmitidas.clear();
    CreaPartes();
    const int32_t r = LeeSeccion(nodo);
    if (r != 0) return r;
    Cargada = 1;
    return 0;
}

int32_t Intendencia::LeeSeccion(const NodoDatos* nodo)
{
    auto hijo = [nodo](const char* clave) { return nodo ? nodo->GetHijo(clave) : nullptr; };
    int32_t r = 0;
    if ((r = Flags->Lee(hijo("FLAGS"))) != 0) return r;
    if ((r = Variables->Lee(hijo("VARIABLES"))) != 0) return r;
    if ((r = LeeCambiosSectores(hijo("CAMBIOS_INICIALES_SECTORES"))) != 0) return r;
    if ((r = Zonas->Carga(hijo("ZONAS"))) != 0) return r;
    if ((r = Demo.Lee(hijo("MODODEMO"))) != 0) return r;
    if ((r = Fin->Lee(hijo("FINMISION"))) != 0) return r;
    if ((r = ListaAlarmas->Lee(hijo("ALARMAS"))) != 0) return r;
    if ((r = Reacciones->Lee(hijo("REACTS"), ListaAlarmas.get())) != 0) return r;
    if ((r = Info->Lee(hijo("INFOJUG"), Zonas.get(), ZonasMarcadas.get())) != 0) return r;
    if ((r = Listas->Lee(hijo("LISTAS_BICHOS"))) != 0) return r;
    if ((r = Reglas->Lee(hijo("REGLAS"))) != 0) return r;
    if ((r = LeeLogica(hijo("LOCAL"))) != 0) return r;
    if ((r = Rutas.LeeRutasMision(hijo("BANCORUTAS"))) != 0) return r;
    if ((r = Eventos->Lee(hijo("EVENTOS"))) != 0) return r;
    if ((r = Estadisticas->Lee(hijo("SCORE"))) != 0) return r;
    if (LeeInterludios(hijo("EVENTOS_INTERLUDIO")) != 0) return 1;
    ZonasMarcadas->Inicializa();
    Interruptores->Inicializa();
    if ((r = Piezas->Lee(hijo("GESTOR_CHICHINABOS"))) != 0) return r;
    if (nodo && nodo->GetHijo("EVENTO_CHEAT_FINAL")) {
        char texto[TAM_EVENTO_FINAL] = {};
        nodo->GetCadena("EVENTO_CHEAT_FINAL", texto, sizeof texto, "");
        if (std::strlen(texto) == 4) {
            HayEventoFinal_ = 1;
            EventoFinal = EmpaquetaCodigo(texto);
        }
    }
    AlarmaAlVerAliado = nodo && nodo->GetBool("DAR_ALARMA_AL_VER_ALIADO", false) ? 1 : 0;
    return 0;
}

int32_t Intendencia::LeeCambiosSectores(const NodoDatos* nodo)
{
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    CaraCambiosSectores* cambios = GetCaraCambiosSectoresMundo();
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* entrada = nodo->GetHijoIndice(i);
        const NodoDatos* posicion = entrada ? entrada->GetHijoIndice(0) : nullptr;
        const NodoDatos* accion = entrada ? entrada->GetHijoIndice(1) : nullptr;
        const NodoDatos* flag = entrada ? entrada->GetHijoIndice(2) : nullptr;
        char texto[64] = {};
        if (flag) flag->ValorCadena(texto, sizeof texto);
        const uint32_t bits = GetFlagPoligonoPorNombre(texto);
        float xyz[3] = {};
        char escenario[64] = {};
        for (int32_t k = 0; posicion && k < 3; ++k)
            if (const NodoDatos* v = posicion->GetHijoIndice(k)) xyz[k] = v->ValorFloat();
        if (const NodoDatos* e = posicion ? posicion->GetHijoIndice(3) : nullptr)
            e->ValorCadena(escenario, sizeof escenario);
        GeometriaEscenario* geometria = GetGeometriaEscenarioPorNombreMundo(escenario);
        if (!geometria) {
            InformaIntendencia("Mission logic: an initial sector change names the scenario \"%s\", which the world "
                               "does not have\n",
                               escenario);
            return 1;
        }
        PoligonoMapa* poligono = geometria->GetPoligonoBajoPunto(xyz[0], xyz[1], xyz[2]);
        char palabra[64] = {};
        if (accion) accion->ValorCadena(palabra, sizeof palabra);
        if (!cambios) continue;
        if (IgualesSinMayusculas(palabra, "DESACTIVAR"))
            cambios->QuitaFlagsSector(poligono, bits);
        else if (IgualesSinMayusculas(palabra, "ACTIVAR"))
            cambios->PonFlagsSector(poligono, bits);
    }
    return 0;
}

int32_t Intendencia::LeeLogica(const NodoDatos* nodo)
{
    char codigo[TAM_CODIGO_LOGICA] = {};
    if (nodo) {
        if (!nodo->GetHijo("MISION")) {
            plataforma::SalidaDepuracion("Mission logic: \"LOCAL\" names no mission type (\"MISION\")\n");
            return 1;
        }
        nodo->GetCadena("MISION", codigo, sizeof codigo, "");
    }
    if (CreaLogicaMision(GetNumeroLogicaMision(codigo)) != 0) return 1;
    Logica->Lee(nodo);
    return 0;
}

int32_t Intendencia::LeeInterludios(const NodoDatos* nodo)
{
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = nodo->GetHijoIndice(i);
        if (!e || !e->GetHijo("EVENTO") || !e->GetHijo("ESCENARIO")) {
            plataforma::SalidaDepuracion("Mission logic: an interlude lacks \"EVENTO\" or \"ESCENARIO\"\n");
            return 1;
        }
        EventoInterludio ev;
        char texto[256] = {};
        e->GetCadena("EVENTO", texto, sizeof texto, "");
        ev.evento = EmpaquetaCodigo(texto);
        char fichero[256] = {};
        e->GetCadena("FICHERO_INTERLUDIO", fichero, sizeof fichero, "");
        // The file is shown from the data folder: a name that would leave it, or one longer
        // than the record holds, is refused rather than cut into another name.
        if (std::strlen(fichero) >= sizeof ev.fichero || !IsNombreDatosSeguro(fichero)) {
            InformaIntendencia("Mission logic: the interlude file \"%s\" is refused (too long, or outside the data "
                               "folder)\n",
                               fichero);
            return 1;
        }
        std::memcpy(ev.fichero, fichero, std::strlen(fichero) + 1);
        e->GetParEnteros("POS_VENTANA", ev.posVentana, 0, 0);
        e->GetCadena("ESCENARIO", texto, sizeof texto, "");
        ev.escenario = GetNumEscenarioMundo(texto);
        e->GetVector3("POS_CAMARA", ev.posCamara, 0.0f, 0.0f, 0.0f);
        ev.camara = e->GetInt("CAMARA", 0);
        ev.anguloCamara = e->GetFloat("ANGULO_CAMARA", 0.0f);
        ev.inclinacion = e->GetFloat("ANGULO_INCLINACION", 0.0f);
        ev.zoom = e->GetFloat("ZOOM", 0.0f);
        Interludios.push_back(ev);
    }
    return 0;
}

int32_t Intendencia::CreaLogicaMision(int32_t numero)
{
    Logica.reset();
    Logica = CreaObjetoLogicaMision(numero, *this);
    if (!Logica) return 1;
    Logica->GetTipo();
    return 0;
}

// ---- Life cycle -----------------------------------------------------------------------------------

void Intendencia::Descarga()
{
    if (Cargada) Libera();
    Cargada = 0;
}

void Intendencia::Libera()
{
    if (Eventos) Eventos->Libera();
    Eventos.reset();
    Demo.Desactiva();
    if (Reglas) Reglas->Libera();
    Reglas.reset();
    if (Fin) Fin->Libera();
    Fin.reset();
    Flags.reset();
    Variables.reset();
    Rutas.LiberaRutasMision();
    Interludios.clear();
    Logica.reset();
    Zonas.reset();
    if (Estadisticas) Estadisticas->Libera();
    Estadisticas.reset();
    Info.reset();
    ZonasMarcadas.reset();
    ListaAlarmas.reset();
    Interruptores.reset();
    Reacciones.reset();
    Piezas.reset();
    Listas.reset();
}

void Intendencia::Actualiza()
{
    if (!Cargada) return;
    if (!PrimerTickHecho) {
        Listas->Vincula();
        Reglas->Inicia();
        if (Fin) Fin->Vincula();
        if (Logica) Logica->Inicia();
        ListaAlarmas->Vincula();
        Piezas->Inicia();
        PrimerTickHecho = 1;
    }
    if (Estadisticas) Estadisticas->CuentaTick();
    if (Fin) Fin->Actualiza();
    Reglas->Actualiza();
    ListaAlarmas->Actualiza();
    if (Logica) Logica->Actualiza();
    Eventos->Actualiza();
}

void Intendencia::Pinta(GELienzo& lienzo)
{
    if (Cargada && Logica) Logica->Pinta(lienzo);
}

void Intendencia::Termina()
{
    if (!Cargada) return;
    Listas->Revincula();
    Eventos->Termina();
    if (Logica) Logica->Termina();
    if (Fin) Fin->Revincula();
    Reglas->Termina();
    if (ListaAlarmas) ListaAlarmas->Revincula();
}

// ---- Mission events -------------------------------------------------------------------------------

bool Intendencia::LanzaEvento(uint32_t codigo) { return Cargada && Eventos->LanzaEvento(codigo); }

int32_t Intendencia::EncolaEventoBicho(uint32_t codigo, Bicho* bicho)
{
    return Cargada ? Eventos->EncolaEvento(codigo, bicho) : 1;
}

int32_t Intendencia::EncolaEventoEnte(uint32_t codigo, Ente* ente)
{
    return Cargada ? Eventos->EncolaEventoEnte(codigo, ente) : 1;
}

int32_t Intendencia::SuscribeGrupo(uint32_t codigo, GrupoScript* grupo)
{
    return Cargada ? Eventos->SuscribeGrupo(codigo, grupo) : 1;
}

bool Intendencia::IsGrupoSuscrito(uint32_t codigo, const GrupoScript* grupo) const
{
    return Cargada && Eventos->IsGrupoSuscrito(codigo, grupo);
}

void Intendencia::LanzaInterludio(uint32_t codigo)
{
    if (!Cargada) return;
    for (const EventoInterludio& ev : Interludios) {
        if (ev.evento != codigo) continue;
        if (MisionIntendencia* mision = GetMisionIntendencia()) mision->MuestraInterludio(ev);
        return;
    }
}

// ---- Notifications --------------------------------------------------------------------------------

bool Intendencia::NotificaEvento(void* emisor, const PosMundo* evento)
{
    return Cargada && Logica && Logica->NotificaEvento(emisor, evento);
}

void Intendencia::ProcesaRuido(Ruido* ruido)
{
    if (!Cargada || !ruido || !Reacciones) return;
    const int32_t tipo = GetTipoRuido(ruido);
    if (IsRuidoDeReaccion(tipo)) Reacciones->ProcesaRuido(tipo, GetPoligonoRuido(ruido), *this, ListaAlarmas.get());
}

void Intendencia::NotificaMuerteBicho(Bicho* bicho)
{
    if (!Cargada) return;
    Reglas->NotificaMuerte(bicho);
    if (Fin) Fin->NotificaMuerte(bicho);
    if (Estadisticas) Estadisticas->NotificaMuerte(bicho);
    if (Logica) Logica->NotificaMuerte(bicho);
    Listas->NotificaMuerte(bicho);
}

bool Intendencia::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    if (!Cargada) return false;
    Reglas->NotificaObjetoMetido(objeto, contenedor);
    return Logica && Logica->NotificaObjetoMetido(objeto, contenedor);
}

void Intendencia::NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor)
{
    if (Cargada) Reglas->NotificaObjetoSacado(objeto, contenedor);
}

void Intendencia::NotificaImpacto(Bicho* fuente, Bicho* victima, const DescImpacto* impacto)
{
    if (Cargada && Estadisticas) Estadisticas->NotificaImpacto(fuente, victima, impacto);
}

void Intendencia::CuentaVisto()
{
    if (Estadisticas) Estadisticas->CuentaVecesVisto();
}

void Intendencia::CuentaCarga()
{
    if (Estadisticas) Estadisticas->CuentaCarga();
}

void Intendencia::MarcaEscenario(int32_t escenario)
{
    if (Estadisticas) Estadisticas->MarcaEscenario(escenario);
}

void Intendencia::AvisoArma(Bicho*) {}

bool Intendencia::IsMisionAbortada() const { return Cargada && Fin && Fin->IsFracasoPendiente(); }

void Intendencia::RecogePieza(int32_t numero)
{
    if (Cargada) Piezas->RecogePieza(numero);
}

uint8_t Intendencia::GetInterruptor(int32_t indice) const { return Cargada ? Interruptores->Get(indice) : 0; }

int32_t Intendencia::GetIndiceInterruptor(const char* nombre) { return Cargada ? Interruptores->Registra(nombre) : -1; }
