// The enemy soldier's senses: their life and settings, the common rule that keeps the front
// stimulus, distances, and the per-tick pass with its seeing delay, queue and completion. What the
// senses are given and gather is classified in SentidosRecoge.cpp.
#include "Juego/IA/Sentidos.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/IA/SentidosComun.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/MundoVista.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/Vista.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "data/Dificultad.h"
#include "data/ParGlobal.h"

namespace {

using sentidos::Distancia2;
using sentidos::EVENTO_SUELTA;
using sentidos::PALABRA_FLAGS;

// General flags: dead or removed.
constexpr uint32_t FLAGS_FUERA = 0x21;
// The value a character's actions keep in its state byte while one runs (the same byte holds
// other numbers of the player's behaviour at other times).
constexpr uint8_t EN_ACCION = 1;
// Motor situations during which nothing is gathered.
constexpr int32_t SITUACIONES_SIN_SENTIDOS[] = {2, 14, 15};

RegistroIncidentes* s_registro = nullptr;

int32_t EscenarioDe(const PoligonoMapa* poligono)
{
    return poligono != nullptr ? GetCaraMundoSentidos().GetEscenarioDePoligono(poligono) : -1;
}

}  // namespace

RegistroIncidentes* GetRegistroIncidentes() { return s_registro; }
void PonRegistroIncidentes(RegistroIncidentes* registro) { s_registro = registro; }

int32_t TipoEstimuloDeRuido(int32_t tipoRuido)
{
    switch (tipoRuido) {
    case 1: return 25;
    case 4: return 27;
    case 5: return 29;
    case 6: return 43;
    case 7: return 40;
    case 8: return 26;
    case 12: return 28;
    case 13: return 29;
    case 14: return 34;
    case 16: return 48;
    default: return 0;
    }
}

// ---- Life ---------------------------------------------------------------------------------------

Sentidos::Sentidos() = default;

void Sentidos::Reinicia()
{
    activo = 1;
    dueno = nullptr;
    estimulo.Limpia();
    estimuloEnCurso.Limpia();
    prioridadMinima = 0;
    alerta = 0;
    oidoActivo = 1;
    sinFiltroTeatrillo = 0;
    pasosVistos.Libera();
    objetosDosPuntosVistos.Libera();
    escondrijosVistos.Libera();
    cuerposVistos.Libera();
    recibidos.GetLista().Libera();
    cola.Vacia();
    bichoIgnorado.Enlaza(nullptr);
    frenteNuevo = frenteCambiado = quedanEstimulos = 0;
    procesado = 1;
    ticksBloqueoTotal = 0;
    for (Memoria& m : memoria) m.habilitado = 1;
    pendientes.Vacia();
    valorParticipante = 1;
    objetivoRetrasado.Limpia();
    ticksRetraso = 0;
    parpadeo = 0;
    std::memset(colorCono, 0, sizeof colorCono);
    flagsAlerta = 0;
    recuerdo.Reinicia();
}

void Sentidos::Inicializa()
{
    Reinicia();
    pasosVistos.Crea(6, 4);
    objetosDosPuntosVistos.Crea(6, 4);
    escondrijosVistos.Crea(6, 4);
    cuerposVistos.Crea(6, 4);
    recibidos.Crea(6, 4);
    cola.Vacia();
    pendientes.Vacia();
    recuerdo.Inicializa();
    inicializado = 1;
}

void Sentidos::Libera()
{
    if (inicializado) {
        pasosVistos.Libera();
        objetosDosPuntosVistos.Libera();
        escondrijosVistos.Libera();
        cuerposVistos.Libera();
        recibidos.GetLista().Libera();
        inicializado = 0;
    }
    pendientes.Vacia();
    cola.Vacia();
    estimulo.Limpia();
    estimuloEnCurso.Limpia();
    objetivoRetrasado.Limpia();
}

// ---- Settings -----------------------------------------------------------------------------------

void Sentidos::HabilitaTodos()
{
    for (Memoria& m : memoria) m.habilitado = 1;
    prioridadMinima = 0;
}

void Sentidos::DeshabilitaTipos(const int32_t* tipos)
{
    for (; tipos != nullptr && *tipos != 0; ++tipos)
        if (*tipos > 0 && *tipos < NUM_TIPOS_ESTIMULO) memoria[*tipos].habilitado = 0;
}

void Sentidos::FijaBloqueo(int32_t tipo, int32_t ticks)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_ESTIMULO || ticks < 0) return;
    ticksBloqueoTotal += static_cast<uint32_t>(ticks - memoria[tipo].ticksBloqueo);
    memoria[tipo].ticksBloqueo = ticks;
}

void Sentidos::IgnoraBicho(Bicho* bicho, bool ignora) { bichoIgnorado.Enlaza(ignora ? bicho : nullptr); }

void Sentidos::SetModo(int32_t nuevo)
{
    if (nuevo < 0 || nuevo > 2) return;
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (vista != nullptr) {
        if (nuevo == 2)
            vista->flagsVista |= VISTA_VIGILANCIA_ESPECIAL;
        else if (modo == 2)
            vista->flagsVista &= ~VISTA_VIGILANCIA_ESPECIAL;
    }
    modo = nuevo;
}

void Sentidos::PonColorCono(const uint8_t color[3])
{
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (vista != nullptr) std::memcpy(vista->colorCono, color, 3);
}

void Sentidos::IniciaParpadeo()
{
    if (parpadeo) return;
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (vista != nullptr) std::memcpy(colorCono, vista->colorCono, 3);
    PonColorCono(COLOR_PARPADEO);
    parpadeo = 1;
}

void Sentidos::TerminaParpadeo()
{
    if (!parpadeo) return;
    PonColorCono(colorCono);
    parpadeo = 0;
}

void Sentidos::TerminaEstimulo()
{
    cola.ExtraeFrente(nullptr);
    quedanEstimulos = cola.IsVacia() ? 0 : 1;
}

void Sentidos::MarcaCuerpoAtendido(Bicho* bicho)
{
    if (bicho == nullptr || !cuerposVistos.IsCreada()) return;
    for (int32_t n = cuerposVistos.GetPrimero(); n != ListaEnArray<CuerpoVisto>::FIN;
         n = cuerposVistos.GetSiguiente(n)) {
        if (cuerposVistos.Get(n).bicho.Get() == bicho) {
            cuerposVistos.Get(n).atendido = 1;
            return;
        }
    }
    CuerpoVisto nuevo;
    nuevo.bicho.Enlaza(bicho);
    nuevo.atendido = 1;
    cuerposVistos.Anade(nuevo);
}

Bicho* Sentidos::BuscaPasoUsadoPor(Bicho* bicho)
{
    (void)bicho;
    // Doors and windows keep their users in their own data, which their behaviours publish; none
    // of the built ones lists its users yet.
    return nullptr;
}

Bicho* Sentidos::BuscaEscondrijoCon(Bicho* bicho)
{
    (void)bicho;
    return nullptr;
}

// ---- The common rule ----------------------------------------------------------------------------

bool Sentidos::PasaFiltro(int32_t tipo) const
{
    if (tipo <= 0 || tipo >= NUM_TIPOS_ESTIMULO) return false;
    return memoria[tipo].habilitado && memoria[tipo].ticksBloqueo == 0 && PrioridadEstimulo(tipo) >= prioridadMinima;
}

bool Sentidos::Gana(int32_t tipo, Desempate desempate, float distancia, uint32_t valor)
{
    if (GetTipoEstimulo(tipo).alerta) alerta = 1;
    const int32_t nueva = PrioridadEstimulo(tipo), actual = PrioridadEstimulo(estimulo.tipo);
    if (actual < nueva) return true;
    if (actual > nueva) return false;
    switch (desempate) {
    case DESEMPATE_GANA: return true;
    case DESEMPATE_NINGUNO: return false;
    case DESEMPATE_VALOR:
        if (valor != estimulo.valor) return valor > estimulo.valor;
        [[fallthrough]];
    case DESEMPATE_DISTANCIA:
    default: return DistanciaEstimulo(estimulo) > distancia;
    }
}

void Sentidos::Reemplaza(int32_t tipo)
{
    if (estimulo.tipo == ESTIMULO_SUELTA_OBJETO) {
        if (Bicho* objeto = estimulo.GetObjeto()) objeto->RecibeEvento(EVENTO_SUELTA, nullptr);
    }
    estimulo.Limpia();
    estimulo.tipo = tipo;
}

// ---- Distances ----------------------------------------------------------------------------------

float Sentidos::DistanciaA(const PosicionObjetivo& pos) const
{
    if (dueno == nullptr) return DISTANCIA_INFINITA;
    const Bicho* desde = dueno->GetVehiculo() != nullptr ? dueno->GetVehiculo() : dueno;
    const int32_t propio = EscenarioDe(desde->GetPoligono());
    if (propio < 0 || EscenarioDe(pos.poligono) != propio) return DISTANCIA_INFINITA;
    return Distancia2(desde->GetPosicion(), pos.posicion);
}

float Sentidos::DistanciaEstimulo(const Estimulo& e) const
{
    switch (GetTipoEstimulo(e.tipo).clase) {
    case CLASE_ENTIDAD: return DistanciaA(e.objetivo.GetPosicion());
    case CLASE_PUNTO: return DistanciaA(e.objetivo.GetPosPunto());
    case CLASE_POSICION: return DistanciaA(e.posicion);
    case CLASE_RUIDO:
        if (e.tipo == ESTIMULO_INCIDENTE_RUIDO) {
            const Bicho* objeto = e.GetObjeto();
            if (objeto != nullptr) {
                PosicionObjetivo p{objeto->GetPosicion(), objeto->GetPoligono()};
                return DistanciaA(p);
            }
        }
        return DistanciaA(e.ruido.posicion);
    case CLASE_RECUERDO: return DistanciaA(e.recuerdo.posicion);
    case CLASE_OTRO: return 0.0f;
    default: return DISTANCIA_INFINITA;
    }
}

// ---- The pass -----------------------------------------------------------------------------------

uint32_t Sentidos::GetRetrasoVista()
{
    // The name is looked up once per table; the value is read again every time.
    static const ParGlobal* tabla = nullptr;
    static int32_t indice = -1;
    if (g_ParGlobal == nullptr) return 0;
    if (tabla != g_ParGlobal) {
        tabla = g_ParGlobal;
        indice = g_ParGlobal->BuscaDato(PARAMETRO_ESPERA_VISTA);
    }
    uint32_t d = static_cast<uint32_t>(g_ParGlobal->GetDatoInt(indice, 0));
    const int32_t dificultad = GetDificultadDatos();
    if (dificultad == 1) d >>= 1;
    if (dificultad == 2) d >>= 2;
    return d;
}

bool Sentidos::IsEnAccionRetrasado(const Bicho* bicho) const
{
    if (bicho == nullptr || bicho->GetEstadoByte1() != EN_ACCION || parpadeo) return false;
    if (objetivoRetrasado.GetBicho() == bicho) return true;
    const Dummy* punto = objetivoRetrasado.GetDummy();
    return punto != nullptr && punto->dueno == bicho;
}

bool Sentidos::DebeActuar()
{
    if (dueno != nullptr) {
        Vista* vista = dueno->GetVista();
        // The vision counts only where the world may hold something of its categories.
        if (vista != nullptr && vista->IsActiva() && HayCandidatosVistaMundo(dueno, vista->mascaraObjetivos))
            return true;
        Oido* oido = dueno->GetOido();
        if (oido != nullptr && oido->IsActivo()) return true;
    }
    return !recibidos.GetLista().IsVacia() || recuerdo.IsCambiado() || pendientes.GetNumElementos() != 0;
}

void Sentidos::Actualiza()
{
    // 1. A new pass starts from an empty candidate.
    if (procesado) {
        procesado = 0;
        frenteCambiado = 0;
        alerta = 0;
        estimulo.Limpia();
        pasosVistos.Vacia();
        objetosDosPuntosVistos.Vacia();
        escondrijosVistos.Vacia();
    }
    // 2. The countdowns run even while the senses are off.
    if (ticksBloqueoTotal != 0) {
        for (Memoria& m : memoria) {
            if (m.ticksBloqueo == 0) continue;
            --m.ticksBloqueo;
            --ticksBloqueoTotal;
        }
    }
    if (!activo || !DebeActuar()) return;
    procesado = 1;
    Recoge();
    if (estimulo.tipo == 0) return;
    if (GetTipoEstimulo(estimulo.tipo).reserva && !estimulo.reservado) {
        ReservaIncidente();
        return;
    }
    Encola();
}

void Sentidos::Recoge()
{
    if (dueno == nullptr || dueno->IsEstado(PALABRA_FLAGS, FLAGS_FUERA)) return;
    const int32_t situacion = dueno->GetEstadoFisico();
    for (int32_t s : SITUACIONES_SIN_SENTIDOS)
        if (situacion == s) return;
    RecogeRecuerdo();
    RecogeIncidentes();
    RecogeVista();
    if (oidoActivo) RecogeOido();
    RecogeRecibidos();
    CompletaEstimulo();
    if (!alerta) AplicaRetrasoVista();
}

void Sentidos::RecogeRecuerdo()
{
    if (!recuerdo.IsCambiado()) return;
    EstadoRecordado estado;
    PosicionObjetivo pos;
    recuerdo.Consume(estado, pos);
    if (!PasaFiltro(ESTIMULO_RECUERDO)) return;
    if (GetTipoEstimulo(ESTIMULO_RECUERDO).alerta) alerta = 1;
    if (PrioridadEstimulo(estimulo.tipo) >= PrioridadEstimulo(ESTIMULO_RECUERDO)) return;
    Reemplaza(ESTIMULO_RECUERDO);
    estimulo.recuerdo.datos[0] = estado.valor1;
    estimulo.recuerdo.datos[1] = estado.valor2;
    estimulo.recuerdo.datos[2] = estado.contador;
    estimulo.recuerdo.posicion = pos;
}

void Sentidos::RecogeIncidentes()
{
    RegistroIncidentes* registro = GetRegistroIncidentes();
    while (const ListaPendientes::Nodo* nodo = pendientes.GetPrimero()) {
        const int32_t entrada = nodo->entrada, hueco = nodo->hueco;
        pendientes.Quita(entrada, hueco);
        if (registro == nullptr) continue;
        RegistroIncidentes::Descripcion d;
        if (registro->Consulta(entrada, hueco, d) == 1) {
            estimulo.Limpia();
            estimulo.tipo = d.tipo == 1 ? ESTIMULO_INCIDENTE_RUIDO : ESTIMULO_INCIDENTE_2;
            estimulo.clase = CLASE_RUIDO;
            estimulo.posicion = d.posicion;
            estimulo.SetObjeto(d.objeto);
            estimulo.ruido = d.ruido;
            estimulo.reservado = 1;
        }
        registro->Baja(entrada, hueco);
    }
}

void Sentidos::LiberaReservas()
{
    RegistroIncidentes* registro = GetRegistroIncidentes();
    while (const ListaPendientes::Nodo* nodo = pendientes.GetPrimero()) {
        const int32_t entrada = nodo->entrada, hueco = nodo->hueco;
        pendientes.Quita(entrada, hueco);
        if (registro != nullptr) registro->Baja(entrada, hueco);
    }
}

void Sentidos::ReservaIncidente()
{
    RegistroIncidentes* registro = GetRegistroIncidentes();
    const bool deRuido = estimulo.tipo == ESTIMULO_INCIDENTE_RUIDO;
    RegistroIncidentes::Descripcion d;
    d.tipo = deRuido ? 1 : 2;
    d.posicion = estimulo.posicion;
    d.tick = int32_t(TickMision());
    d.objeto = deRuido ? estimulo.GetObjeto() : estimulo.ruido.fuente.Get();
    d.palabra = estimulo.ruido.palabra;
    d.ruido = estimulo.ruido;
    int32_t entrada = -1, hueco = -1;
    if (registro != nullptr && registro->Registra(dueno, valorParticipante, d, deRuido ? 3 : 1, entrada, hueco)) {
        // A participation that cannot be kept is given back at once, so no slot stays taken.
        if (!pendientes.Anade(entrada, hueco)) registro->Baja(entrada, hueco);
    }
    estimulo.Limpia();
}

void Sentidos::Encola()
{
    // 1. A front that gives way to any different candidate.
    if (const Estimulo* f = cola.GetFrente()) {
        if (f->tipo != 0 && GetTipoEstimulo(f->tipo).descarta && estimulo.tipo != f->tipo && !frenteNuevo)
            cola.ExtraeFrente(nullptr);
    }
    // 2. The same stimulus or subject as the front replaces it, unless it is a weaker other kind.
    if (const Estimulo* f = cola.GetFrente()) {
        if (MismoEstimulo(estimulo, *f) || MismoSujeto(estimulo, *f)) {
            if (estimulo.tipo != f->tipo && PrioridadEstimulo(estimulo.tipo) <= PrioridadEstimulo(f->tipo)) return;
            IteradorCola it;
            it.Inicia(cola, false);
            const bool puesto = it.InsertaAntes(estimulo);
            if (puesto) {
                it.QuitaActual();
                frenteNuevo = frenteCambiado = 1;
            }
            return;
        }
    }
    // 3. An empty queue takes it at the back; the flags only when it was taken.
    if (cola.IsVacia()) {
        if (cola.AnadeAlFinal(estimulo)) frenteNuevo = frenteCambiado = 1;
        return;
    }
    // 4. Before the first element of its kind or of lower priority; equal priorities keep their order.
    IteradorCola it;
    it.Inicia(cola, false);
    bool esFrente = true;
    for (; !it.IsFin(); it.Siguiente(), esFrente = false) {
        Estimulo* e = it.Actual();
        if (OrdenEstimulos(estimulo, *e) != 1) continue;
        const bool mismo = MismoEstimulo(estimulo, *e);
        if (!it.InsertaAntes(estimulo)) return;
        if (esFrente) frenteNuevo = frenteCambiado = 1;
        if (mismo) it.QuitaActual();
        return;
    }
    it.Termina();
    cola.AnadeAlFinal(estimulo);
}

// ---- The seeing delay ---------------------------------------------------------------------------

void Sentidos::AplicaRetrasoVista()
{
    const uint32_t d = GetRetrasoVista();
    const int32_t tipo = estimulo.tipo;
    if (tipo != ESTIMULO_ENEMIGO && tipo != ESTIMULO_PUNTO) {
        objetivoRetrasado.Limpia();
        ticksRetraso = 0;
    } else {
        const bool entidad = tipo == ESTIMULO_ENEMIGO;
        const int32_t retrasado = entidad ? ESTIMULO_ENEMIGO_RETRASADO : ESTIMULO_PUNTO_RETRASADO;
        const bool vacio = objetivoRetrasado.IsVacia();
        const bool mismo = entidad ? objetivoRetrasado.GetDummy() == nullptr &&
                                         objetivoRetrasado.GetBicho() == estimulo.objetivo.GetBicho()
                                   : objetivoRetrasado.GetDummy() == estimulo.objetivo.GetDummy();
        objetivoRetrasado.Asigna(estimulo.objetivo);
        if (!vacio || mismo) {
            // The same target, or another one: the count goes on.
            if (ticksRetraso < d && flagsAlerta == 0) {
                estimulo.tipo = retrasado;
                ++ticksRetraso;
            }
        } else {
            ticksRetraso = 0;
            if (flagsAlerta == 0) estimulo.tipo = retrasado;
        }
    }
    if (parpadeo) {
        const int64_t r = static_cast<int64_t>(d) - static_cast<int64_t>(ticksRetraso);
        if (r == 30 || r == 18 || r == 6) PonColorCono(colorCono);
        if (r == 24 || r == 12) PonColorCono(COLOR_PARPADEO);
    }
}

// ---- Completion ---------------------------------------------------------------------------------

void Sentidos::CompletaEstimulo()
{
    const int32_t clase = GetTipoEstimulo(estimulo.tipo).clase;
    estimulo.clase = clase;
    switch (clase) {
    case CLASE_ENTIDAD:
        estimulo.LimpiaRuido();
        estimulo.LimpiaRecuerdo();
        if (estimulo.tipo != ESTIMULO_SUELTA_OBJETO && estimulo.tipo != 42) estimulo.SetObjeto(nullptr);
        break;
    case CLASE_PUNTO:
        estimulo.LimpiaRuido();
        estimulo.LimpiaRecuerdo();
        estimulo.SetObjeto(nullptr);
        break;
    case CLASE_RUIDO: estimulo.LimpiaRecuerdo(); break;
    case CLASE_RECUERDO:
        estimulo.objetivo.Limpia();
        estimulo.LimpiaRuido();
        estimulo.SetObjeto(nullptr);
        break;
    default: break;
    }
}
