#include "Juego/IA/Sentidos.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/MundoVista.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/Vista.h"
#include "data/Dificultad.h"
#include "data/ParGlobal.h"

namespace {

// The words of a seen bicho the senses read.
constexpr PalabraEstadoBicho PALABRA_ESTADO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_ESTADO_2 = PALABRA_CRIATURA_2;
constexpr PalabraEstadoBicho PALABRA_FLAGS = PALABRA_ENTIDAD;
constexpr PalabraEstadoBicho PALABRA_OTROS_FLAGS = PALABRA_COMPOR_8;
// General flags: dead or removed; marked for the TEATRILLO filter.
constexpr uint32_t FLAGS_FUERA = 0x21;
constexpr uint32_t FLAGS_TEATRILLO = 0x10;
// The grenadier mark, set on the soldier's state word when it is bound with grenades.
constexpr uint32_t ESTADO_GRANADERO = 0x1000000;
// Squared distances of the grenadier's far-group rule.
constexpr float DISTANCIA_GRUPO_LEJANO = 62500.0f;
// The value a character's actions keep in its state byte while one runs (the same byte holds
// other numbers of the player's behaviour at other times).
constexpr uint8_t EN_ACCION = 1;
// Motor situations during which nothing is gathered.
constexpr int32_t SITUACIONES_SIN_SENTIDOS[] = {2, 14, 15};

// Events the senses send.
constexpr int32_t EVENTO_PREGUNTA = 81;
constexpr int32_t EVENTO_POSICION_RUIDO = 82;
constexpr int32_t EVENTO_ALIADO_VISTO = 88;
constexpr int32_t EVENTO_SUELTA = 115;
constexpr int32_t EVENTO_AVISO_ENEMIGO = 172;
constexpr int32_t EVENTO_DUDOSO = 184;
constexpr int32_t EVENTO_POSICION_GRANADA = 234;

// What a bicho answers to event 81: a code and the entity or point to look at.
struct RespuestaPregunta {
    int32_t codigo = 0;
    Bicho* entidad = nullptr;
    Dummy* punto = nullptr;
};
// What a noise source answers to events 82 and 234.
struct RespuestaPosicion {
    uint8_t rellena = 0;
    PosicionObjetivo posicion;
};

RegistroIncidentes* s_registro = nullptr;

// The value word of a seen bicho, which breaks ties between seen enemies of one kind. No bicho
// carries one yet, so every seen bicho is worth the same and the nearer one wins.
uint32_t ValorVisto(const Bicho*) { return 0; }

bool IsGranadero(const Bicho* bicho) { return bicho != nullptr && bicho->IsEstado(PALABRA_ESTADO, ESTADO_GRANADERO); }

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

int32_t EscenarioDe(const PoligonoMapa* poligono)
{
    return poligono != nullptr ? GetCaraMundoSentidos().GetEscenarioDePoligono(poligono) : -1;
}

void CopiaRuido(RuidoEstimulo& destino, const Ruido* ruido)
{
    destino.palabra = ruido->id;
    destino.codigo = ruido->codigo;
    destino.tipo = ruido->tipo;
    destino.radioCuadrado = ruido->radioCuadrado;
    destino.extra = ruido->duracion;
    destino.posicion.posicion = ruido->posicion;
    destino.posicion.poligono = ruido->poligono;
    destino.fuente.Enlaza(ruido->bicho);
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

// ---- Posted stimuli -----------------------------------------------------------------------------

void Sentidos::RecibeEvento(int32_t codigo, void* dato)
{
    Estimulo e;
    auto* bicho = static_cast<Bicho*>(dato);
    auto* pos = static_cast<PosicionObjetivo*>(dato);
    const uint32_t flagsDueno = dueno != nullptr ? dueno->GetEstado(PALABRA_FLAGS) : 0;
    switch (codigo) {
    case 38:
        if (bicho == nullptr || bicho->GetBandoActual() != BANDO_ALIADO || !bicho->IsEstado(PALABRA_ESTADO, 0x2))
            return;
        if (GetCaraMundoSentidos().IsInvisibles() || bicho == bichoIgnorado.Get()) return;
        e.tipo = ESTIMULO_AVISO;
        e.objetivo.SetBicho(bicho);
        break;
    case 117: {
        // The datum is the object's own record: the object first, then the target it shows.
        struct Aviso {
            Bicho* objeto;
            ReferenciaObjetivo* objetivo;
        };
        const auto* aviso = static_cast<const Aviso*>(dato);
        if (aviso == nullptr) return;
        e.tipo = ESTIMULO_SUELTA_OBJETO;
        if (aviso->objetivo != nullptr) e.objetivo.Asigna(*aviso->objetivo);
        e.SetObjeto(aviso->objeto);
        break;
    }
    case 207:
        if (!(flagsDueno & 0x10000) || pos == nullptr) return;
        e.tipo = 12;
        e.posicion = *pos;
        break;
    case 208:
    case 209:
        if (!(flagsDueno & 0x1000000) || pos == nullptr) return;
        e.tipo = codigo == 208 ? 13 : 14;
        e.posicion = *pos;
        break;
    case 210:
        if (!(flagsDueno & 0x1000000) || pos == nullptr) return;
        e.tipo = 15;
        e.posiciones[0] = pos[0];
        e.posiciones[1] = pos[1];
        break;
    case 239:
    case 248:
    case 249:
        e.tipo = codigo == 239 ? 42 : codigo == 248 ? 49 : 50;
        e.objetivo.SetBicho(bicho);
        e.SetObjeto(bicho);
        break;
    case 250:
        e.tipo = 2;
        e.SetOtro(bicho);
        break;
    case 253:
        if (dueno == nullptr) return;
        e.tipo = 51;
        e.posicion = {dueno->GetPosicion(), dueno->GetPoligono()};
        break;
    default: return;
    }
    e.clase = GetTipoEstimulo(e.tipo).clase;
    recibidos.Anade(e);
}

void Sentidos::RecibeObjetivo(const ReferenciaObjetivo& referencia)
{
    if (referencia.IsVacia()) return;
    Bicho* bicho = referencia.GetBicho();
    if (bicho == nullptr) return;
    if (bicho->GetTipoCompor() != 28 && !bicho->IsEstado(PALABRA_ESTADO, 0x2 | 0x100)) return;
    Estimulo e;
    const bool entidad = referencia.GetDummy() == nullptr;
    e.tipo = entidad ? ESTIMULO_ENEMIGO : ESTIMULO_PUNTO;
    e.clase = entidad ? CLASE_ENTIDAD : CLASE_PUNTO;
    e.objetivo.Asigna(referencia);
    recibidos.Anade(e);
}

void Sentidos::RecogeRecibidos()
{
    ListaEnArray<Estimulo>& lista = recibidos.GetLista();
    if (!lista.IsCreada()) return;
    for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Estimulo>::FIN; n = lista.GetSiguiente(n)) {
        const Estimulo& r = lista.Get(n);
        const bool toma = PasaFiltro(r.tipo) && r.tipo != estimulo.tipo &&
                          PrioridadEstimulo(r.tipo) >= PrioridadEstimulo(estimulo.tipo);
        if (toma) {
            Reemplaza(r.tipo);
            estimulo = r;
        } else if (r.tipo == ESTIMULO_SUELTA_OBJETO) {
            if (Bicho* objeto = r.GetObjeto()) objeto->RecibeEvento(EVENTO_SUELTA, nullptr);
        }
    }
    lista.Vacia();
}

// ---- Vision -------------------------------------------------------------------------------------

bool Sentidos::IsTeatrilloFiltrado(const Bicho* bicho) const
{
    if (bicho == nullptr || !bicho->IsEstado(PALABRA_FLAGS, FLAGS_TEATRILLO) || sinFiltroTeatrillo) return false;
    return g_ParGlobal != nullptr && g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato("TEATRILLO"), 0) != 0;
}

void Sentidos::RecogeVista()
{
    Vista* vista = dueno->GetVista();
    if (vista == nullptr) return;
    const ListaVistos& bichos = vista->GetBichosVistos();
    for (int32_t i = 0; i < bichos.GetCuenta(); ++i) {
        Bicho* visto = bichos[i].bicho.Get();
        if (visto != nullptr && visto != bichoIgnorado.Get())
            ClasificaBichoVisto(visto, &bichos[i], bichos[i].cerca != 0);
    }
    const ListaVistos& puntos = vista->GetDummiesVistos();
    for (int32_t i = 0; i < puntos.GetCuenta(); ++i) {
        Dummy* punto = puntos[i].dummy.Get();
        if (punto != nullptr) ClasificaPuntoVisto(punto, puntos[i].cerca != 0);
    }
    // The shared vision's sightings join here once the world keeps shared vision groups.
}

void Sentidos::OfreceBichoSimple(Bicho* visto, int32_t tipo, Desempate desempate)
{
    if (!PasaFiltro(tipo)) return;
    const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
    if (!Gana(tipo, desempate, DistanciaA(pos), 0)) return;
    Reemplaza(tipo);
    estimulo.objetivo.SetBicho(visto);
}

void Sentidos::OfreceEnemigo(Bicho* visto, const EntradaVisto* entrada, bool aliado)
{
    if (!aliado && visto->IsEstado(PALABRA_ESTADO, 0x2000000)) visto->RecibeEvento(EVENTO_AVISO_ENEMIGO, dueno);
    if (!aliado && !PasaFiltro(ESTIMULO_ENEMIGO)) return;
    // The enemy the delay counts for, caught in an action, alerts at once.
    if (!aliado && IsEnAccionRetrasado(visto)) alerta = 1;
    if (visto->GetPoligono() == nullptr) return;
    const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
    const uint32_t valor = ValorVisto(visto);
    if (!Gana(ESTIMULO_ENEMIGO, DESEMPATE_VALOR, DistanciaA(pos), valor)) return;
    Reemplaza(ESTIMULO_ENEMIGO);
    estimulo.objetivo.SetBicho(visto);
    if (entrada != nullptr) estimulo.objetivo.SetBichoEnPosicion(visto, {entrada->posicion, entrada->poligono});
    estimulo.valor = valor;
    if (!aliado && IsGranadero(dueno) && visto->TieneCompaneroCerca() &&
        Distancia2(visto->GetPosicion(), dueno->GetPosicion()) > DISTANCIA_GRUPO_LEJANO)
        estimulo.tipo = ESTIMULO_GRUPO_LEJANO;
}

void Sentidos::OfreceCuerpo(Bicho* visto, int32_t tipoNuevo, int32_t tipoVisto)
{
    int32_t nodo = ListaEnArray<CuerpoVisto>::FIN;
    if (cuerposVistos.IsCreada())
        for (int32_t n = cuerposVistos.GetPrimero(); n != ListaEnArray<CuerpoVisto>::FIN;
             n = cuerposVistos.GetSiguiente(n))
            if (cuerposVistos.Get(n).bicho.Get() == visto) nodo = n;
    if (nodo != ListaEnArray<CuerpoVisto>::FIN && cuerposVistos.Get(nodo).atendido) return;
    int32_t tipo = tipoVisto;
    if (nodo == ListaEnArray<CuerpoVisto>::FIN) {
        CuerpoVisto nuevo;
        nuevo.bicho.Enlaza(visto);
        cuerposVistos.Anade(nuevo);
        tipo = tipoNuevo;
    }
    OfreceBichoSimple(visto, tipo, DESEMPATE_NINGUNO);
}

void Sentidos::PreguntaBicho(Bicho* visto, bool esPunto)
{
    RespuestaPregunta r;
    visto->RecibeEvento(EVENTO_PREGUNTA, &r);
    int32_t tipo = 0;
    if (r.codigo == 1 || r.codigo == 2) tipo = esPunto ? 0 : 23;
    if (r.codigo == 3 || r.codigo == 4) tipo = esPunto ? 21 : 19;
    if (r.codigo == 5 || r.codigo == 6) tipo = esPunto ? 22 : 20;
    if (tipo == 0 || !PasaFiltro(tipo)) return;
    ReferenciaObjetivo ref;
    if (r.codigo % 2 == 1)
        ref.SetBicho(r.entidad);
    else
        ref.SetPunto(r.punto);
    if (ref.IsVacia()) return;
    const float d = DistanciaA(r.codigo % 2 == 1 ? ref.GetPosicion() : ref.GetPosPunto());
    if (!Gana(tipo, DESEMPATE_DISTANCIA, d, 0)) return;
    Reemplaza(tipo);
    estimulo.objetivo.Asigna(ref);
}

void Sentidos::ClasificaBichoVisto(Bicho* visto, const EntradaVisto* entrada, bool cerca)
{
    const uint32_t e = visto->GetEstado(PALABRA_ESTADO);
    const uint32_t e2 = visto->GetEstado(PALABRA_ESTADO_2);
    const uint32_t fl = visto->GetEstado(PALABRA_FLAGS);
    const bool invasion = (flagsAlerta & ALERTA_INVASION) != 0;
    if (e & 0x20) {
        if (!PasaFiltro(1) || visto->GetPoligono() == nullptr) return;
        const uint32_t valor = ValorVisto(visto);
        const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
        if (!Gana(1, DESEMPATE_VALOR, DistanciaA(pos), valor)) return;
        Reemplaza(1);
        estimulo.objetivo.SetBicho(visto);
        estimulo.valor = valor;
        return;
    }
    if (e & 0x2) return OfreceEnemigo(visto, entrada, false);
    if (e & 0x100) {
        if (modo == 2 || (modo == 1 && cerca)) {
            OfreceEnemigo(visto, entrada, true);
            visto->RecibeEvento(EVENTO_ALIADO_VISTO, dueno);
        }
        return;
    }
    if (e & 0x200) {
        if (cerca && (modo == 1 || modo == 2)) OfreceEnemigo(visto, entrada, true);
        return;
    }
    if (e2 & 0x10) {
        if (!IsGranadero(dueno) || !PasaFiltro(ESTIMULO_GRANADERO)) return;
        const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
        if (!Gana(ESTIMULO_GRANADERO, DESEMPATE_DISTANCIA, DistanciaA(pos), 0)) return;
        Reemplaza(ESTIMULO_GRANADERO);
        estimulo.objetivo.SetBicho(visto);
        estimulo.posicion = pos;
        return;
    }
    if (e & 0x200000) {
        if (!invasion) OfreceCuerpo(visto, 31, 36);
        return;
    }
    if (e & 0x100000) return OfreceCuerpo(visto, 30, 35);
    if (e & 0x400) return PreguntaBicho(visto, false);
    if (e & 0x40) {
        Enlace<Bicho> enlace(visto);
        pasosVistos.Anade(enlace);
        return;
    }
    if (e & 0x4000) {
        if (IsTeatrilloFiltrado(visto)) return;
        return OfreceEnemigo(visto, entrada, false);
    }
    if (e & 0x800) return OfreceBichoSimple(visto, 8, DESEMPATE_DISTANCIA);
    if (e & 0x20000000) return OfreceBichoSimple(visto, 17, DESEMPATE_DISTANCIA);
    if (e & 0x1000) return OfreceBichoSimple(visto, 41, DESEMPATE_DISTANCIA);
    if (e & 0x80) {
        if (!invasion) recuerdo.Actualiza(visto);
        return;
    }
    if (e & 0x8000) {
        if (!invasion && !(fl & 0x200)) OfreceBichoSimple(visto, 45, DESEMPATE_DISTANCIA);
        return;
    }
    if (e & 0x20000) {
        if (!invasion && !(fl & 0x200)) OfreceBichoSimple(visto, 44, DESEMPATE_DISTANCIA);
        return;
    }
    if (e & 0x40000) {
        Enlace<Bicho> enlace(visto);
        objetosDosPuntosVistos.Anade(enlace);
        return;
    }
    if ((e & (0x80000 | 0x8000000)) || (e2 & 0x2)) return OfreceBichoSimple(visto, 32, DESEMPATE_DISTANCIA);
    if (e & 0x4000000) return OfreceBichoSimple(visto, 16, DESEMPATE_DISTANCIA);
    if (e2 & 0x40) {
        if (!invasion && !(e2 & 0x800)) OfreceBichoSimple(visto, 46, DESEMPATE_DISTANCIA);
        return;
    }
    if (e & 0x1000000) {
        if (!invasion && !(e2 & 0x800)) OfreceBichoSimple(visto, 47, DESEMPATE_DISTANCIA);
        return;
    }
    if (e2 & 0x20) return OfreceBichoSimple(visto, 33, DESEMPATE_NINGUNO);
    if (e2 & 0x1) {
        if (visto->IsCargado()) {
            Enlace<Bicho> enlace(visto);
            escondrijosVistos.Anade(enlace);
        }
        return;
    }
    if (e2 & 0x100) {
        if (!invasion) OfreceBichoSimple(visto, 9, DESEMPATE_NINGUNO);
        return;
    }
    if (e2 & 0x200) {
        if (invasion) return;
        visto->RecibeEvento(EVENTO_DUDOSO, reinterpret_cast<void*>(static_cast<uintptr_t>(e2 >> 9)));
        OfreceBichoSimple(visto, ESTIMULO_DUDOSO, DESEMPATE_GANA);
    }
}

void Sentidos::OfrecePunto(Dummy* punto, int32_t tipo, bool gate, bool filtro)
{
    Bicho* dueNo = punto->dueno;
    if (filtro && IsTeatrilloFiltrado(dueNo)) return;
    if (gate && !PasaFiltro(tipo)) return;
    if (tipo == ESTIMULO_PUNTO && IsEnAccionRetrasado(dueNo)) alerta = 1;
    Vector3D donde;
    PoligonoMapa* poligono = nullptr;
    if (!punto->GetPosicion(donde, poligono)) return;
    if (!Gana(tipo, DESEMPATE_DISTANCIA, DistanciaA({donde, poligono}), 0)) return;
    Reemplaza(tipo);
    estimulo.objetivo.SetPunto(punto);
}

void Sentidos::ClasificaPuntoVisto(Dummy* punto, bool cerca)
{
    const uint32_t f = static_cast<uint32_t>(punto->flags);
    if (f & 0x2) return OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
    if (f & 0x100) {
        if (cerca && (modo == 1 || modo == 2)) {
            OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
            if (punto->dueno != nullptr) punto->dueno->RecibeEvento(EVENTO_ALIADO_VISTO, dueno);
        }
        return;
    }
    if (f & 0x200) {
        if (cerca && (modo == 1 || modo == 2)) OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
        return;
    }
    if (f & 0x400) {
        if (punto->dueno != nullptr) PreguntaBicho(punto->dueno, true);
        return;
    }
    if (f & 0x4000) OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
}

// ---- Hearing ------------------------------------------------------------------------------------

void Sentidos::OfreceRuido(const Ruido* ruido, int32_t tipo)
{
    if (!PasaFiltro(tipo)) return;
    Bicho* fuente = ruido->bicho;
    const bool invasion = (flagsAlerta & ALERTA_INVASION) != 0;
    PosicionObjetivo sujeto{ruido->posicion, ruido->poligono};
    Bicho* objeto = fuente;
    ReferenciaObjetivo objetivo;
    float distancia = DistanciaA(sujeto);
    switch (ruido->tipo) {
    case 1: {
        if (fuente == nullptr) return;
        objetivo.SetBicho(fuente);
        if (fuente->GetBandoDefinido() == BANDO_ALEMAN) {
            RespuestaPregunta r;
            fuente->RecibeEvento(EVENTO_PREGUNTA, &r);
            objetivo.Limpia();
            if (r.entidad != nullptr)
                objetivo.SetBicho(r.entidad);
            else if (r.punto != nullptr)
                objetivo.SetPunto(r.punto);
        }
        Bicho* blanco = objetivo.GetBicho();
        if (blanco == nullptr || blanco->GetTipoCompor() == 74) return;
        objeto = blanco;
        distancia = DistanciaA(objetivo.GetDummy() != nullptr ? objetivo.GetPosPunto() : objetivo.GetPosicion());
        const bool ganaSinEmpate = PrioridadEstimulo(tipo) > PrioridadEstimulo(estimulo.tipo);
        if (ganaSinEmpate && fuente->GetBandoDefinido() == BANDO_ALIADO && IsTeatrilloFiltrado(fuente)) return;
        break;
    }
    case 4:
    case 16:
        if (fuente != nullptr && fuente == bichoIgnorado.Get()) return;
        if (ruido->tipo == 16 && invasion) return;
        if (GetTipoEstimulo(estimulo.tipo).alerta) alerta = 1;
        break;
    case 12:
        if (GetTipoEstimulo(estimulo.tipo).alerta) alerta = 1;
        break;
    case 5:
    case 6:
        if (invasion) return;
        break;
    case 7: {
        if (invasion) return;
        RespuestaPosicion r;
        if (fuente != nullptr) fuente->RecibeEvento(EVENTO_POSICION_RUIDO, &r);
        if (r.rellena) distancia = DistanciaA(r.posicion);
        break;
    }
    case 8:
        if (dueno->IsEstado(PALABRA_OTROS_FLAGS, 0x10)) return;
        break;
    case 13: {
        if (invasion) return;
        RespuestaPosicion r;
        if (fuente != nullptr) fuente->RecibeEvento(EVENTO_POSICION_GRANADA, &r);
        if (r.rellena) {
            sujeto = r.posicion;
            objeto = nullptr;
            distancia = DistanciaA(sujeto);
        }
        break;
    }
    default: break;
    }
    if (!Gana(tipo, DESEMPATE_DISTANCIA, distancia, 0)) return;
    Reemplaza(tipo);
    CopiaRuido(estimulo.ruido, ruido);
    estimulo.posicion = sujeto;
    estimulo.SetObjeto(objeto);
    if (!objetivo.IsVacia()) estimulo.objetivo.Asigna(objetivo);
}

void Sentidos::RecogeOido()
{
    Oido* oido = dueno->GetOido();
    if (oido == nullptr) return;
    CIteradorLista<Ruido*> it;
    for (it.Inicia(&oido->GetOidos(), true); !it.IsFinal(); it.Avanza()) {
        Ruido* ruido = it.Actual();
        if (ruido == nullptr || ruido->bicho == dueno) continue;
        const int32_t tipo = TipoEstimuloDeRuido(ruido->tipo);
        if (tipo != 0) OfreceRuido(ruido, tipo);
    }
}
