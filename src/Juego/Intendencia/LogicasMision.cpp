#include "Juego/Intendencia/LogicasMision.h"

#include <cstring>
#include <memory>

#include "Juego/Armas/EfectoHuida.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/EntornoScript.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "sound/GestorMusica.h"

namespace {

constexpr int32_t FIN_FRACASO_TIEMPO = 12;
constexpr int32_t FIN_VERSUS = 10;

bool IsEvento(uint32_t codigo, const char* letras) { return codigo == EmpaquetaCodigo(letras); }

// "DEPURACION" / `clave`: a bool, false by default.
uint8_t LeeDepuracion(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* d = nodo ? nodo->GetHijo("DEPURACION") : nullptr;
    return d && d->GetBool(clave, false) ? 1 : 0;
}

// A byte that must come back 0 or 1.
int32_t GrabaCargaMarca(int32_t direccion, uint8_t& marca, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &marca, flujo) || marca > 1 ? 1 : 0;
}

// The escape effect of that key, when it is one.
EfectoHuida* BuscaHuida(int32_t clave)
{
    return clave < 0 ? nullptr : dynamic_cast<EfectoHuida*>(BuscaObjetoEfectoMundo(clave));
}

// A new effect object of the kind, handed to the world once `configura` accepts it: its key, or
// -1 when the kind cannot be made, refuses its configuration or the world does not keep it.
template <class Configura>
int32_t CreaEfectoMundo(const char* tipo, Configura configura)
{
    std::unique_ptr<ObjetoEfecto> efecto(CreaObjetoEfecto(tipo));
    if (!efecto || configura(*efecto) != 0) return -1;
    const int32_t clave = efecto->GetId();
    return AnadeObjetoEfectoMundo(efecto.release()) ? clave : -1;
}

}  // namespace

// ---- BU ------------------------------------------------------------------------------------------

int32_t LogicaBU::Lee(const NodoDatos* nodo)
{
    iniciada = 0;
    pedida = 0;
    invasionConEvu2 = LeeDepuracion(nodo, "ACTIVAR_INVASION_CON_EVU2");
    return LeeComun();
}

const char* LogicaBU::GetNombreEstado(int32_t estado)
{
    return estado == 0 ? "ESPERANDO_INICIAR_INVASION" : "ESTADO_DESCONOCIDO";
}

void LogicaBU::RecibeEvento(uint32_t codigo)
{
    if (iniciada) return;
    if ((IsEvento(codigo, "EVU2") && invasionConEvu2) || IsEvento(codigo, "IINV")) pedida = 1;
}

void LogicaBU::Actualiza()
{
    if (!pedida || iniciada) return;
    RecorreBichosMundo([&](Bicho* b) {
        if (b->GetTipoCompor() == LOGICA_COMPOR_SOLDADO && IsBichoEnActivo(b) && !IsEnGrupo(b))
            MueveAGrupo(b, "INVASION_BICHOS_SUELTOS");
    });
    Lanza("IIBS");
    if (EstadisticasMision* e = intendencia.GetEstadisticas()) {
        e->CierraSigilo();
        e->CuentaAmordazados();
    }
    iniciada = 1;
}

int32_t LogicaBU::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) iniciada = pedida = invasionConEvu2 = 0;
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    if (GrabaCargaValor(direccion, &iniciada, flujo) || GrabaCargaMarca(direccion, pedida, flujo) ||
        GrabaCargaMarca(direccion, invasionConEvu2, flujo) || (!direccion && iniciada != 0 && iniciada != 1)) {
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- CZ ------------------------------------------------------------------------------------------

int32_t LogicaCZ::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    static constexpr const char* kNombres[NUM_DOCUMENTOS] = {"DOC_CODEBOOK", "DOC_MAP", "DOC_REF"};
    static constexpr const char* kEventos[NUM_DOCUMENTOS] = {"DOCC", "DOCM", "DOCR"};
    for (int32_t i = 0; i < NUM_DOCUMENTOS; ++i) {
        documentos[i] = Documento{};
        std::memcpy(documentos[i].nombre, kNombres[i], std::strlen(kNombres[i]) + 1);
        documentos[i].evento = EmpaquetaCodigo(kEventos[i]);
    }
    return LeeComun();
}

bool LogicaCZ::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    (void)contenedor;
    if (!objeto || objeto->GetTipoCompor() != LOGICA_COMPOR_DOCUMENTO || !objeto->GetNombre()) return false;
    // The name as the documents keep it: cut to their field, always ended.
    char nombre[TAM_NOMBRE] = {};
    std::memcpy(nombre, objeto->GetNombre(), strnlen(objeto->GetNombre(), TAM_NOMBRE - 1));
    for (Documento& d : documentos) {
        if (!IgualesSinMayusculas(d.nombre, nombre)) continue;
        if (d.cogido) return false;
        d.cogido = 1;
        Lanza(d.evento);
        return true;
    }
    return false;
}

int32_t LogicaCZ::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion)
        for (Documento& d : documentos) d = Documento{};
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    for (Documento& d : documentos) {
        if (GrabaCargaNombreCrudo(direccion, d.nombre, flujo) || GrabaCargaValor(direccion, &d.cogido, flujo) ||
            GrabaCargaValor(direccion, &d.evento, flujo) || (!direccion && d.cogido != 0 && d.cogido != 1)) {
            configurada = 0;
            return 1;
        }
    }
    return 0;
}

// ---- HL ------------------------------------------------------------------------------------------

int32_t LogicaHL::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    LeeComun();
    claveEfecto = CreaEfectoMundo("AVIONETA_HIELO", [](ObjetoEfecto& e) { return e.Inicializa(); });
    return claveEfecto < 0 ? 1 : 0;
}

void LogicaHL::RecibeEvento(uint32_t codigo)
{
    if (IsEvento(codigo, "TOCO")) {
        if (EfectoHuida* h = BuscaHuida(claveEfecto)) h->Arranca();
    } else if (IsEvento(codigo, "CHAC")) {
        claveEfecto = -1;
        AvisaPantalla("AVION_HA_TERMINADO");
    }
}

int32_t LogicaHL::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) claveEfecto = -1;
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    if (GrabaCargaValor(direccion, &claveEfecto, flujo)) {
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- IS ------------------------------------------------------------------------------------------

void LogicaIS::Reinicia()
{
    piloto.Enlaza(nullptr);
    zona = -1;
    claveEfecto = -1;
    estado = ESPERANDO_TODO_CONSEGUIDO;
    nombrePiloto[0] = '\0';
    conEfecto = helicesConEvu3 = huidaConEvu4 = 0;
}

int32_t LogicaIS::Lee(const NodoDatos* nodo)
{
    Reinicia();
    LeeComun();
    char nombreZona[TAM_NOMBRE];
    if (LeeNombre(nodo, "PILOTO_LANCHA", nombrePiloto, sizeof nombrePiloto, true) ||
        LeeNombre(nodo, "ZONA_MANDAR_LANCHA", nombreZona, sizeof nombreZona, true))
        return 1;
    zona = GetZona(nombreZona);
    const int32_t retroceder = nodo->GetInt("TICKS_RETROCEDER_AVION", 0);
    const int32_t avanzar = nodo->GetInt("TICKS_AVANZAR_AVION", 0);
    helicesConEvu3 = LeeDepuracion(nodo, "ACTIVAR_HELICES_CON_EVU3");
    huidaConEvu4 = LeeDepuracion(nodo, "ACTIVAR_HUIDA_CON_EVU4");
    claveEfecto = CreaEfectoMundo("HUIDA_HIDROAVION", [&](ObjetoEfecto& e) {
        EfectoHuida* h = dynamic_cast<EfectoHuida*>(&e);
        return h ? h->Inicia(retroceder, avanzar) : 1;
    });
    if (claveEfecto < 0) return 1;
    conEfecto = 1;
    return 0;
}

const char* LogicaIS::GetNombreEstado(int32_t estado)
{
    switch (estado) {
    case ESPERANDO_TODO_CONSEGUIDO: return "ESPERANDO_TODO_CONSEGUIDO";
    case ESPERANDO_AVION_HUIDO: return "ESPERANDO_AVION_HUIDO";
    default: return "ESTADO_DESCONOCIDO";
    }
}

void LogicaIS::Inicia() { piloto.Enlaza(nombrePiloto[0] ? BuscaBichoMundoEnCurso(nombrePiloto) : nullptr); }

void LogicaIS::Termina() { Inicia(); }

void LogicaIS::RecibeEvento(uint32_t codigo)
{
    if (estado == ESPERANDO_TODO_CONSEGUIDO) {
        if (IsEvento(codigo, "TOCO") || (IsEvento(codigo, "EVU4") && huidaConEvu4)) {
            if (EfectoHuida* h = BuscaHuida(claveEfecto)) h->Arranca();
            estado = ESPERANDO_AVION_HUIDO;
        }
    } else if (estado == ESPERANDO_AVION_HUIDO && IsEvento(codigo, "CHAC")) {
        conEfecto = 0;
        AvisaPantalla("MSG_HIDROAVION_SE_HA_IDO");
    }
}

bool LogicaIS::NotificaEvento(void* emisor, const PosMundo* evento)
{
    (void)emisor;
    Bicho* p = piloto.Get();
    const ListaZonasMapa* zonas = intendencia.GetZonas();
    if (!p || !evento || !zonas || !zonas->IsPoligonoEnZona(evento->poligono, zona)) return false;
    p->RecibeEvento(EVENTO_PILOTO, const_cast<PosMundo*>(evento));
    return true;
}

void LogicaIS::Pinta(GELienzo& lienzo)
{
    if (!conEfecto) return;
    if (ObjetoEfecto* e = BuscaObjetoEfectoMundo(claveEfecto)) e->Pinta(&lienzo);
}

int32_t LogicaIS::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Reinicia();
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    // The pilot is found again by name: its word only keeps the place of the reference.
    int32_t palabraPiloto = 0;
    if (GrabaCargaNombreCrudo(direccion, nombrePiloto, flujo) || GrabaCargaValor(direccion, &palabraPiloto, flujo) ||
        GrabaCargaValor(direccion, &zona, flujo) || GrabaCargaValor(direccion, &claveEfecto, flujo) ||
        GrabaCargaMarca(direccion, helicesConEvu3, flujo) || GrabaCargaMarca(direccion, huidaConEvu4, flujo)) {
        Reinicia();
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- SB ------------------------------------------------------------------------------------------

int32_t LogicaSB::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    return LeeComun();
}

void LogicaSB::RecibeEvento(uint32_t codigo)
{
    if (IsEvento(codigo, "SUAC")) ZarpaSubmarino();
}

void LogicaSB::ZarpaSubmarino()
{
    EntornoScript& entorno = GetEntornoScript();
    const int32_t escenario = entorno.GetNumEscenario("SBC00");
    entorno.ActivaVariante(escenario, 0);
    for (const char* nombre : {"AMETRALLADORA_SUB_PROA", "AMETRALLADORA_SUB_POPA"})
        if (Bicho* b = BuscaBichoMundoEnCurso(nombre)) b->SetVisible(0);
    const int32_t elemento = entorno.GetIndiceGraficoEscenario(escenario, "VOL_SUB");
    entorno.CambiaGraficoEscenario(escenario, elemento, true);
    ReproduceSonidoMusica("Chumi_SB.wav", g_Configuracion ? g_Configuracion->GetVolumen("VOL_EFECTOS") : 0.0f);
    Lanza("ABSU");
    AvisaPantalla("SUBMARINO_ZARPANDO");
}

// ---- SB_NOCTURNA ---------------------------------------------------------------------------------

int32_t LogicaSBNocturna::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    estado = 0;
    return LeeComun();
}

int32_t LogicaSBNocturna::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) estado = 0;
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo)) {
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- SH ------------------------------------------------------------------------------------------

int32_t LogicaSH::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    japoneses = 0;
    return LeeComun();
}

void LogicaSH::RecibeEvento(uint32_t codigo)
{
    if (IsEvento(codigo, "LZE0")) {
        const int32_t izquierda = GetZona("ZONA_ZERO0_IZQ");
        const int32_t derecha = GetZona("ZONA_ZERO0_DER");
        RecorreBichosMundo([&](Bicho* b) {
            if (b->GetTipoCompor() != LOGICA_COMPOR_SOLDADO) return;
            if (IsEnZona(b, izquierda)) {
                MueveAGrupo(b, "GRUPO_JAPOS_IZQ_ZERO0");
                ++japoneses;
            } else if (IsEnZona(b, derecha)) {
                MueveAGrupo(b, "GRUPO_JAPOS_DER_ZERO0");
                ++japoneses;
            }
        });
        Lanza(japoneses < 1 ? "QUJA" : "SAJA");
    } else if (IsEvento(codigo, "JALL")) {
        --japoneses;
        if (japoneses <= 0) Lanza("QUJA");
    }
}

int32_t LogicaSH::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) japoneses = 0;
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    if (GrabaCargaValor(direccion, &japoneses, flujo)) {
        configurada = 0;
        return 1;
    }
    return 0;
}

// ---- TU02 ----------------------------------------------------------------------------------------

int32_t LogicaTU02::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    return LeeComun();
}

void LogicaTU02::RecibeEvento(uint32_t codigo)
{
    if (IsEvento(codigo, "ALMU")) LanzaFin(FIN_FRACASO_TIEMPO);
}

// ---- VERSUS --------------------------------------------------------------------------------------

LogicaVersus::~LogicaVersus()
{
    if (configurada) Libera();
    configurada = 0;
}

void LogicaVersus::Libera()
{
    aliados.Libera();
    alemanes.Libera();
    llenas = situacion = 0;
}

int32_t LogicaVersus::Lee(const NodoDatos* nodo)
{
    (void)nodo;
    Libera();
    aliados.configurado = alemanes.configurado = 1;
    return LeeComun();
}

void LogicaVersus::Inicia()
{
    RecorreBichosMundo([&](Bicho* b) {
        if (b->GetBandoActual() == BANDO_ALIADO)
            aliados.AnadeBicho(b);
        else if (b->GetBandoActual() == BANDO_ALEMAN)
            alemanes.AnadeBicho(b);
    });
    aliados.vinculada = alemanes.vinculada = 1;
    llenas = 1;
}

void LogicaVersus::Termina()
{
    aliados.Revincula();
    alemanes.Revincula();
}

void LogicaVersus::NotificaMuerte(Bicho* bicho)
{
    aliados.NotificaMuerte(bicho);
    alemanes.NotificaMuerte(bicho);
}

int32_t LogicaVersus::GetSituacion() const
{
    const MisionIntendencia* mision = GetMisionIntendencia();
    // Outside a network game there is no local player: -1.
    const int32_t local = mision ? mision->GetIdJugadorRed() : -1;
    int32_t s = 0;
    if (aliados.cuentaVivos == 0) s = FIN_VERSUS + (local != 0 ? 1 : 0);
    if (alemanes.cuentaVivos == 0) s = FIN_VERSUS + (local == 1 ? 1 : 0);
    return s;
}

void LogicaVersus::Actualiza()
{
    const int32_t s = GetSituacion();
    if (s == 0) return;
    situacion = s;
    LanzaFin(s);
}

int32_t LogicaVersus::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Libera();
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    if (GrabaCargaValor(direccion, &llenas, flujo) || GrabaCargaValor(direccion, &situacion, flujo) ||
        aliados.GrabaCarga(direccion, flujo) || alemanes.GrabaCarga(direccion, flujo) ||
        (!direccion && llenas != 0 && llenas != 1)) {
        Libera();
        configurada = 0;
        return 1;
    }
    return 0;
}
