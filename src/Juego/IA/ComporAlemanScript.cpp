#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ConsultasSoldado.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/EjecutorScript.h"
#include "data/Dificultad.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

// The activities during which the soldier is busy: the alert does not run down.
constexpr int32_t ACTIVIDADES_OCUPADAS[] = {1, 2, 7, 8, 9, 10, 11, 12, 13, 22, 23, 24, 25, 37, 40, 41};

// The owner's movement states in which the idle gesture runs.
constexpr int32_t ESTADOS_GESTO[] = {0, 1, 11, 12, 13, 16, 17, 18, 19, 24, 25, 28, 29};

// The item kinds the idle gesture hands over.
constexpr int32_t OBJETO_GESTO = 19;
constexpr int32_t OBJETO_BEBIDA_CAJA = 112;
constexpr int32_t OBJETO_BEBIDA = 17;

// The owner's words the soldier writes: its general flags (the entity word, which other soldiers'
// senses read apart from the creature state they sort a seen bicho by), its status word, its alert
// flags.
constexpr PalabraEstadoBicho PALABRA_FLAGS_DUENO = PALABRA_ENTIDAD;
constexpr PalabraEstadoBicho PALABRA_ESTADO_SOLDADO = PALABRA_COMPOR_9;
constexpr PalabraEstadoBicho PALABRA_ALERTA = PALABRA_ZONA;
constexpr uint32_t DUENO_FRANCOTIRADOR = ENTIDAD_ARMA_LARGA;
constexpr uint32_t DUENO_GRANADERO = ENTIDAD_GRANADERO;
constexpr uint32_t DUENO_SIN_ARMA_UTIL = ENTIDAD_SIN_ARMA_UTIL;
// A soldier carrying a searchlight shares what it lights.
constexpr uint32_t DUENO_FOCO = ENTIDAD_VISTA_COMPARTIDA;
constexpr uint32_t DUENO_LIBERANDOSE = ENTIDAD_LIBERANDOSE;
constexpr uint32_t ALERTA_DUENO = 0x4;
constexpr uint32_t ALERTA_SS = 0x1;
// The motor's status bit each tick copies into the same bit of the owner's status word.
constexpr uint32_t MOTOR_ESTADO_COPIADO = 0x2;

// What the soldier's vision looks for, as the category bits of the characters and dummies it may
// see: the squad's characters (enemy recognition, 0x2), the held, those counting as allies, bodies
// and the rest its senses classify. A grenadier also looks for the windows grenades are thrown at.
constexpr uint64_t CATEGORIAS_VISTA_SOLDADO = 0x2d3edbe6ull | (0x763ull << 32);
constexpr uint64_t CATEGORIAS_VISTA_GRANADERO = 0x10ull << 32;
// The categories a soldier fleeing stops looking for once back to normal.
constexpr uint64_t CATEGORIAS_VISTA_HUIDA = 0x4 | 0x100000 | 0x200000;

// The senses' alert bit the soldier keeps in step with `alertado`.
constexpr uint32_t ALERTA_SENTIDOS = 0x1;

constexpr float RADIO_LINTERNA = 25.0f;
constexpr float ALTURA_LINTERNA = 40.0f;
constexpr double PI = 3.14159265358979323846;

// Degrees as a binary angle: computed in double precision, truncated, wrapped to 32 bits.
uint32_t AnguloDeGrados(double grados)
{
    const double a = std::trunc(grados * 4294967296.0 / 360.0);
    return static_cast<uint32_t>(static_cast<int64_t>(std::fmod(a, 4294967296.0)));
}

double Radianes(double grados) { return grados * PI / 180.0; }

bool EnTabla(int32_t valor, const int32_t* tabla, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (tabla[i] == valor) return true;
    return false;
}

int32_t ParametroInt(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

float ParametroFloat(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoFloat(g_ParGlobal->BuscaDato(nombre), 0.0f) : 0.0f;
}

// A text key of at most 31 characters; a longer one is refused (left empty), never cut.
void LeeNombre(const NodoDatos* nodo, const char* clave, char (&destino)[32])
{
    destino[0] = '\0';
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    if (texto == nullptr) return;
    const size_t n = strnlen(texto, sizeof destino);
    if (n >= sizeof destino) return;
    std::memcpy(destino, texto, n);
    destino[n] = '\0';
}

}  // namespace

uint32_t CodigoEventoRuta(const char* texto)
{
    uint32_t codigo = 0;
    if (texto == nullptr) return 0;
    for (int32_t i = 0; i < 4 && texto[i] != '\0'; ++i)
        codigo |= static_cast<uint32_t>(static_cast<uint8_t>(texto[i])) << (24 - 8 * i);
    return codigo;
}

Compor* CreaComporAlemanScript() { return new (std::nothrow) ComporAlemanScript; }

ComporAlemanScript::ComporAlemanScript() { Reinicia(); }

ComporAlemanScript::~ComporAlemanScript()
{
    if (inicializado) Libera();
    bichosRecordados.Vacia();
    DestruyeBase();
}

// ---- Construction, reset and release ----------------------------------------------------------

void ComporAlemanScript::Reinicia()
{
    // The torch light belongs to the world, which frees it with its other lights.
    luzLinterna = nullptr;
    bichosRecordados.Vacia();
    pareja.Desenlaza();
    // Every field back to its start; the argument records are rebuilt in place, which releases
    // their references.
    args.~Argumentos();
    new (&args) Argumentos();
    bloque = {};
    std::memset(animacion, 0, sizeof animacion);
    alertado = ticksAlerta = tiempoParaLaCalma = 0;
    flags = 0;
    escaneando = 1;
    listasAntesDeFantasma = 0;
    bichoExcluido = nullptr;
    std::memset(posPredefInicial, 0, sizeof posPredefInicial);
    posturaInicial = 0;
    invasion = gritoHeridoDado = 0;
    numGranadas = tipoArmaInicial = tipoArmaAntesDeAtontar = 0;
    posInicial = {};
    anguloInicial = 0;
    posPredef = nullptr;
    rol = ROL_NINGUNO;
    soyBuzo = 0;
    for (char* t : {nombreArtillero, zonaDisparoCanon, nombreTorturado, nodoInicial, tokenFocoAsociado, tooltip})
        std::memset(t, 0, 32);
    artillero = torturado = cama = armaEstatica = nullptr;
    indiceZonaDisparoCanon = -1;
    tengoLinterna = tieneFocoAsociado = noMirarAlPerro = 0;
    escuchaSonidos = 1;
    numEventosRuta = 0;
    eventosRuta.reset();
    tiempoSenuelo = tiempoTabaco = tiempoCadaver = tiempoAtontado = tiempoAtontadoFacil = tiempoEmpujado = 0;
    tiempoGolpePared = tiempoEsperaGmovFallado = tiempoEnTrampaFoso = tiempoApuntandoFijo = 0;
    ticksEntreGolpesJaimito = 0;
    distanciaLanzamientoGrupo = distanciaLanzamientoVentana = distanciaGolpeJaimito2 = 0.0f;
    conVistaEspecial = conVistaNormal = 0;
    vistaNormal = {};
    vistaEspecial = {};
    ticksGesto = TICKS_GESTO_MINIMO;
    animacionEspecial = -1;
    ticksDesvanecer = 0;
    ticksDesvanecerRestantes = -1;
    ticksEspera = 0;
    animacionEspera = -1;
    esperaInfinita = iconoVisible = iconoPermanente = 0;
    ticksIcono = 0;
    marcaMundo = ticksMarcaMundo = -1;
    ticksPareja = -1;
    objetivo1 = objetivo2 = objetivo3 = nullptr;
    vistaReforzada = 0;
    ticksVistaReforzada = -1;
    ticksTrasImpacto = 0;
    ticksEstado5 = -1;
    faseLinterna = 0.0f;
    modoHuida = huidaReactivada = percepcionInvasion = 0;
    peticionPendiente = actividadPendiente = comandoPendiente = 0;
    armaEspecial = armaEspecial2 = 0;
    armaCambiada = scriptSuspendido = enfundado = debeEnfundar = francotiradorApuntando = 0;
    bichoFoco = nullptr;
    focoAsociado = nullptr;
    paresPuntos.Redimensiona(0);
    numPuntos = 0;
    capacidadPuntos = 8;
    puntos.reset(new (std::nothrow) PosicionObjetivo[8]);
    if (!puntos) capacidadPuntos = 0;
    conHabito = 0;
    claseUniforme = 0;
    dosisVeneno = 0;
    cursorScript = EstadoMiembroScript{};
    cursorScript.disponible = true;
    aleman = 1;
    japones = 0;
}

void ComporAlemanScript::LiberaPartes()
{
    luzLinterna = nullptr;
    if (dueno != nullptr && dueno->GetDatosTipo() == &bloque) dueno->SetTipoCompor(0, nullptr);
    ejecutorScript.reset();
    sentidos.reset();
    reproductor.reset();
    gestorMovimiento.reset();
    gestorMuerte.reset();
    disparador.reset();
    conoVision.reset();
    eventosRuta.reset();
    numEventosRuta = 0;
}

uint8_t ComporAlemanScript::Libera()
{
    if (inicializado) LiberaPartes();
    return Compor::Libera();
}

// ---- Reading the definition -------------------------------------------------------------------

void ComporAlemanScript::LeeParametrosGlobales()
{
    tiempoSenuelo = ParametroInt("TIEMPO_SENUELO");
    tiempoTabaco = ParametroInt("TIEMPO_TABACO");
    tiempoCadaver = ParametroInt("TIEMPO_CADAVER");
    tiempoAtontadoFacil = ParametroInt("TIEMPO_ATONTADO_FACIL");
    tiempoAtontado = ParametroInt("TIEMPO_ATONTADO");
    tiempoEmpujado = ParametroInt("TIEMPO_EMPUJADO");
    tiempoGolpePared = ParametroInt("TIEMPO_GOLPE_PARED");
    tiempoEsperaGmovFallado = ParametroInt("TIEMPO_ESPERA_GMOV_FALLADO_INV");
    tiempoEnTrampaFoso = ParametroInt("TIEMPO_EN_TRAMPA_FOSO");
    tiempoApuntandoFijo = ParametroInt("TIEMPO_APUNTANDO_FIJO");
    tiempoParaLaCalma = ParametroInt("TIEMPO_PARA_LA_CALMA");
    ticksEntreGolpesJaimito = ParametroInt("TICKSENTREGOLPESJAIMITO");
    distanciaLanzamientoGrupo = ParametroFloat("DISTANCIA_LANZAMIENTO_GRUPO");
    distanciaLanzamientoVentana = ParametroFloat("DISTANCIA_LANZAMIENTO_VENTANA");
    const float golpe = ParametroFloat("DISTANCIAGOLPEJAIMITO");
    distanciaGolpeJaimito2 = golpe * golpe;
    // Harder games keep the soldier alert longer: twice as long, then for good.
    switch (GetDificultadDatos()) {
    case 1: tiempoParaLaCalma *= 2; break;
    case 2: tiempoParaLaCalma = -1; break;
    default: break;
    }
}

int32_t ComporAlemanScript::Inicializa(const NodoDatos* nodo)
{
    Libera();
    Reinicia();
    Compor::Inicializa(nodo);
    inicializado = 0;
    LeeParametrosGlobales();

    sentidos.reset(new (std::nothrow) Sentidos);
    if (sentidos) sentidos->Inicializa();
    ejecutorScript.reset(new (std::nothrow) EjecutorScript);
    if (ejecutorScript && ejecutorScript->Inicializa() != 0) ejecutorScript.reset();
    reproductor.reset(new (std::nothrow) ReproductorAnimacion);
    if (reproductor) reproductor->Inicializa();

    if (const NodoDatos* n = nodo != nullptr ? nodo->GetHijo("VIGILADOR") : nullptr) {
        conoVision.reset(new (std::nothrow) ConoVision);
        if (conoVision) {
            conoVision->Inicializa(n);
            conoVision->GetParametros(vistaNormal);
            conVistaNormal = 1;
        }
    }
    const NodoDatos* nodoDisparador = nodo != nullptr ? nodo->GetHijo("DISPARADOR") : nullptr;
    if (nodoDisparador != nullptr) {
        disparador.reset(new (std::nothrow) Disparador);
        if (disparador) disparador->Inicializa(nodoDisparador);
    }
    if (const NodoDatos* n = nodo != nullptr ? nodo->GetHijo("MUERTE") : nullptr) {
        gestorMuerte.reset(new (std::nothrow) GestorMuerte);
        if (gestorMuerte) gestorMuerte->Inicializa(n, 1);
    }
    if (nodo != nullptr) {
        if (nodo->GetBool("QUEDARSE_EN_EL_SITIO", false))
            flags &= ~SOLDADO_PUEDE_IRSE;
        else
            flags |= SOLDADO_PUEDE_IRSE;
        if (nodo->GetBool("PUEDE_VOLVER_A_RUTA", true)) flags |= SOLDADO_VUELVE_A_RUTA;
        if (nodo->GetBool("NO_ESCANEAR", false)) flags |= SOLDADO_NO_ESCANEA;
        escuchaSonidos = nodo->GetBool("NO_ESCUCHA_SONIDOS", false) ? 0 : 1;
        if (nodo->GetBool("EMPIEZA_FANTASMA", false)) flags |= SOLDADO_FANTASMA;
        // The set's name stays a key of the uniform tables; a longer one is refused.
        LeeNombre(nodo, "ANIMACION", animacion);
    }
    if (const NodoDatos* n = nodo != nullptr ? nodo->GetHijo("GESTOR_MOVIMIENTO") : nullptr) {
        gestorMovimiento.reset(new (std::nothrow) GestorMovimiento);
        if (gestorMovimiento) gestorMovimiento->Inicializa(n);
    }
    if (nodo != nullptr) {
        if (const NodoDatos* n = nodo->GetHijo("INVASION")) {
            invasion = 1;
            LeeNombre(n, "NODO_INICIAL", nodoInicial);
        }
        LeeNombre(nodo, "POS_PREDEF_INICIAL", posPredefInicial);
        char postura[32];
        LeeNombre(nodo, "POSTURA_INICIAL", postura);
        posturaInicial = postura[0] != '\0' ? EstadoLogico::GetIndice(postura) : 0;
        if (const NodoDatos* n = nodo->GetHijo("EVENTOS_RUTA")) {
            const int32_t cuenta = n->GetNumHijos();
            if (cuenta > 0 && cuenta <= MAX_EVENTOS_RUTA) {
                eventosRuta.reset(new (std::nothrow) uint32_t[size_t(cuenta)]);
                if (eventosRuta) {
                    numEventosRuta = cuenta;
                    for (int32_t i = 0; i < cuenta; ++i) {
                        const NodoDatos* hijo = n->GetHijoIndice(i);
                        const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
                        // Texts of up to 10 characters are read; the first four make the code.
                        char corto[11] = {};
                        if (texto != nullptr) std::memcpy(corto, texto, strnlen(texto, 10));
                        eventosRuta[size_t(i)] = CodigoEventoRuta(corto);
                    }
                }
            }
        }
        soyBuzo = nodo->GetBool("SOY_BUZO", false) ? 1 : 0;
        numGranadas = nodo->GetInt("NUM_GRANADAS", 0);
        for (const ClaveRol& c : CLAVES_ROL) {
            if (nodo->GetBool(c.clave, false)) {
                rol = c.rol;
                break;
            }
        }
        if (rol == ROL_VIGIA) {
            LeeNombre(nodo, "ARTILLERO", nombreArtillero);
            LeeNombre(nodo, "ZONA_DISPARO_CANON", zonaDisparoCanon);
        }
        if (rol == ROL_TORTURADOR) LeeNombre(nodo, "TORTURADO", nombreTorturado);
        if (rol == ROL_VIGIA || rol == ROL_FRANCOTIRADOR || soyBuzo) {
            const int32_t grados = nodo->GetInt("VISTA_ESPECIAL_ANG_DEG", 15);
            const float distancia = static_cast<float>(nodo->GetInt("VISTA_ESPECIAL_DISTANCIA", 1000));
            const float barrido = nodo->GetFloat("VISTA_ESPECIAL_ANG_DEG_BARRIDO", 45.0f);
            const float velocidad = nodo->GetFloat("VISTA_ESPECIAL_ANG_DEG_VELOCIDAD_BARRIDO", 45.0f);
            vistaEspecial.modoNormal = vistaEspecial.modoA = vistaEspecial.modoB = 0;
            vistaEspecial.amplitudCorta = vistaEspecial.amplitudNormal = vistaEspecial.amplitudLarga =
                AnguloDeGrados(grados);
            vistaEspecial.maxBarrido = AnguloDeGrados(barrido);
            vistaEspecial.pasoBarrido = AnguloDeGrados(velocidad);
            vistaEspecial.alcanceCorto = vistaEspecial.alcanceNormal = vistaEspecial.alcanceLargo = distancia;
            conVistaEspecial = 1;
        }
        tengoLinterna = nodo->GetBool("TENGO_LINTERNA", false) ? 1 : 0;
        LeeNombre(nodo, "TOKEN_FOCO_ASOCIADO", tokenFocoAsociado);
        tieneFocoAsociado = tokenFocoAsociado[0] != '\0' ? 1 : 0;
        noMirarAlPerro = nodo->GetBool("NO_MIRAR_AL_PERRO", false) ? 1 : 0;
        LeeNombre(nodo, "TOOLTIP", tooltip);
    }
    bloque.estado = SOLDADO_RECIEN_ATADO;
    inicializado = 1;
    bloque.flagsPublicos = 0;
    bloque.tipoArma = 0;
    return 0;
}

// ---- Binding ----------------------------------------------------------------------------------

int32_t ComporAlemanScript::SetDueno(Bicho* nuevoDueno)
{
    if (dueno != nullptr) return 1;
    // 1. The owner, its uniform's weapons handed to the shooter.
    dueno = nuevoDueno;
    if (dueno == nullptr) return 0;
    bool sinArma = false;
    const int32_t armaVirtual = DaArmasSoldado(dueno, animacion, sinArma);
    if (sinArma) flags |= SOLDADO_SIN_ARMA;
    if (disparador) {
        disparador->SetDueno(dueno, animacion, armaVirtual);
        if (disparador->hayArmaEnMano) {
            tipoArmaInicial = disparador->tipoArmaEnMano;
            if (numGranadas != 0) {
                dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_GRANADERO);
            }
        }
    }
    // 2. The parts, in their order.
    EnlazaPartes();
    if (sentidos) sentidos->SetModo(0);
    // 3. The uniform item when the soldier carries none.
    DaUniformeSoldado(dueno, animacion, claseUniforme);
    // An officer's uniform makes the senses notice allies seen close; an SS set, every ally, and
    // marks the owner's first alert bit.
    if (claseUniforme == 3 && sentidos) sentidos->SetModo(1);
    if (FijaNacionalidad()) {
        if (sentidos) sentidos->SetModo(2);
        dueno->PonEstado(PALABRA_ALERTA, ALERTA_SS);
    }
    PrecargaVoces();
    // 4. Where the soldier stood when bound.
    posInicial.posicion = dueno->GetPosicion();
    posInicial.poligono = dueno->GetPoligono();
    anguloInicial = dueno->GetAngulo();
    if (reproductor) reproductor->SetDueno(dueno);
    // 5. Its random numbers, its kind and data, the shooter handed to the movement manager.
    generador.Siembra(GetNombreBicho(dueno));
    dueno->SetTipoCompor(TIPO_COMPOR_SOLDADO, &bloque);
    if (gestorMovimiento) gestorMovimiento->SetArmas(disparador.get());
    if (rol == ROL_FRANCOTIRADOR) dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_FRANCOTIRADOR);
    // 6. The first idle gesture, the public block, the special weapons.
    ticksGesto = TICKS_GESTO_MINIMO + Aleatorio() % TICKS_GESTO_VARIACION;
    RefrescaBloquePublico();
    CalculaArmasEspeciales(dueno, armaEspecial, armaEspecial2);
    return 0;
}

void ComporAlemanScript::EnlazaPartes()
{
    if (sentidos) sentidos->SetDueno(dueno);
    if (ejecutorScript) ejecutorScript->SetMiembro(dueno);
    if (gestorMovimiento) gestorMovimiento->SetBicho(dueno);
    if (conoVision) {
        conoVision->SetDueno(dueno);
        conoVision->SetGestorMovimiento(gestorMovimiento.get());
    }
    if (gestorMuerte) {
        gestorMuerte->SetDueno(dueno);
        gestorMuerte->SetGestorMovimiento(gestorMovimiento.get());
    }
}

void ComporAlemanScript::QuitaDueno()
{
    if (gestorMuerte) {
        gestorMuerte->QuitaGestorMovimiento();
        gestorMuerte->QuitaDueno();
    }
    if (conoVision) {
        conoVision->QuitaGestorMovimiento();
        conoVision->QuitaDueno();
    }
    if (gestorMovimiento) gestorMovimiento->SetBicho(nullptr);
    if (sentidos) sentidos->QuitaDueno();
    if (ejecutorScript) ejecutorScript->QuitaMiembro();
    if (reproductor) reproductor->QuitaDueno();
    if (disparador) disparador->QuitaDueno();
    if (dueno != nullptr && dueno->GetDatosTipo() == &bloque) dueno->SetTipoCompor(0, nullptr);
    dueno = nullptr;
}

void ComporAlemanScript::PublicaTipo()
{
    if (dueno != nullptr) dueno->SetTipoCompor(TIPO_COMPOR_SOLDADO, &bloque);
    // After a load the owner's items are there: the shooter finds its weapon in hand again.
    if (disparador) disparador->ReanudaTrasCarga();
}

void ComporAlemanScript::PostActualiza()
{
    if (dueno == nullptr) return;
    if (tooltip[0] != '\0')
        dueno->SetTextoAyuda(CodigoEventoRuta(tooltip));
    else if (animacion[0] != '\0')
        dueno->SetTextoAyuda(GetCodigoAnimacion(animacion));
}

bool ComporAlemanScript::GetNombreArma(char* nombre)
{
    if (nombre == nullptr) return false;
    nombre[0] = '\0';
    if (disparador) disparador->GetNombreModeloArma(nombre, TAM_NOMBRE_ARMA);
    return true;
}

// ---- Queries ----------------------------------------------------------------------------------

bool ComporAlemanScript::IsAlertado() const
{
    if (modoHuida) return true;
    if (IsScriptEnCurso()) return IsScriptAlerta();
    return (flags & SOLDADO_PUEDE_IRSE) != 0;
}

bool ComporAlemanScript::IsActividadOcupada() const
{
    return bloque.estado == SOLDADO_ACTIVIDAD &&
           EnTabla(bloque.actividad, ACTIVIDADES_OCUPADAS, std::size(ACTIVIDADES_OCUPADAS));
}

bool ComporAlemanScript::IsOcupado() const { return bloque.estado == SOLDADO_INVASION || IsActividadOcupada(); }

bool ComporAlemanScript::IsEnReaccion() const
{
    const int32_t e = bloque.estado;
    return e == SOLDADO_ACTIVIDAD || e == SOLDADO_ESPERA_PETICION || (e >= SOLDADO_ATONTADO && e <= SOLDADO_ENFUNDANDO);
}

bool ComporAlemanScript::IsEjecutandoScript() const
{
    return bloque.estado == SOLDADO_COMANDO || bloque.estado == SOLDADO_PUESTO;
}

int32_t ComporAlemanScript::Aleatorio()
{
    const int32_t v = generador.Siguiente();
    return v < 0 ? -v : v;
}

void ComporAlemanScript::RefrescaBloquePublico()
{
    bloque.flagsPublicos = 0;
    bloque.tipoArma = 0;
    if (disparador && disparador->hayArmaEnMano) bloque.tipoArma = disparador->tipoArmaEnMano;
    if (rol == ROL_FRANCOTIRADOR && disparador && disparador->TieneArmaUtil(8)) bloque.tipoArma = 8;
    if (IsAlertado()) bloque.flagsPublicos |= 0x1;
    if (bloque.tipoArma != 0) bloque.flagsPublicos |= 0x2;
}

// ---- The tick ---------------------------------------------------------------------------------

void ComporAlemanScript::Actualiza()
{
    if (!inicializado || dueno == nullptr) return;
    PreTick();
    if (ticksPareja != -1 && --ticksPareja == 0) {
        pareja.Desenlaza();
        ticksPareja = -1;
    }
    if (flags & SOLDADO_FANTASMA) return;
    // The motor's status bit and the shooter's, copied into the owner's status word.
    const Motor* motor = dueno->GetMotor();
    if (motor != nullptr && (motor->GetFlags() & MOTOR_ESTADO_COPIADO) != 0)
        dueno->PonEstado(PALABRA_ESTADO_SOLDADO, MOTOR_ESTADO_COPIADO);
    else
        dueno->QuitaEstado(PALABRA_ESTADO_SOLDADO, MOTOR_ESTADO_COPIADO);
    if (disparador) {
        const int32_t e = disparador->estado;
        if (e == DISPARADOR_DISPARANDO || e == DISPARADOR_ENFUNDANDO || e == DISPARADOR_DESENFUNDANDO)
            dueno->PonEstado(PALABRA_ESTADO_SOLDADO, 0x8);
        else
            dueno->QuitaEstado(PALABRA_ESTADO_SOLDADO, 0x8);
    }
    if (sentidos) sentidos->Actualiza();
    const bool percibido = sentidos && sentidos->alerta;
    if (percibido || percepcionInvasion) {
        alertado = 1;
        ticksAlerta = tiempoParaLaCalma;
        if (sentidos) sentidos->PonFlagsAlerta(ALERTA_SENTIDOS);
        dueno->PonEstado(PALABRA_ALERTA, ALERTA_DUENO);
    }
    if (flags & SOLDADO_MURIENDO)
        PasoGolpe();
    else
        PasoEstado();
    if (tengoLinterna) MueveLinterna();
    if (!(flags & SOLDADO_PARTES_PAUSADAS)) {
        if (conoVision) conoVision->Actualiza();
        if (gestorMuerte) gestorMuerte->Actualiza();
        if (reproductor) reproductor->Actualiza();
        if (bloque.estado == SOLDADO_CAIDO && disparador) disparador->Cancela();
        if (!(flags & SOLDADO_MURIENDO) && disparador) disparador->Actualiza();
        if (gestorMovimiento) gestorMovimiento->Actualiza();
    }
    PasoIcono();
}

void ComporAlemanScript::PreTick()
{
    RefrescaBloquePublico();
    if (ticksMarcaMundo > 0 && --ticksMarcaMundo == 0) QuitaAnuncioGranada();
    if (ticksVistaReforzada != -1 && --ticksVistaReforzada <= 0) {
        vistaReforzada = 0;
        ticksVistaReforzada = -1;
        PonModoVista(0);
    }
    if (ticksEstado5 != -1) {
        const int32_t antes = ticksEstado5--;
        if (antes == 1 && bloque.estado == SOLDADO_INVASION) LevantaInvasor();
        if (ticksEstado5 < -1) ticksEstado5 = -1;
    }
    if (ticksTrasImpacto > 0) --ticksTrasImpacto;
    if (armaCambiada) {
        armaCambiada = 0;
        if (disparador && !disparador->armas.GetEntradas().empty() && disparador->TieneArmaUtil(tipoArmaInicial))
            dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_SIN_ARMA_UTIL);
        else if (!(flags & SOLDADO_SIN_ARMA))
            dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_SIN_ARMA_UTIL);
    }
    // The alert runs down, except while the soldier follows the invasion route or is busy.
    if (ticksAlerta != 0 && ticksAlerta != -1 && bloque.estado != SOLDADO_INVASION && !IsActividadOcupada()) {
        if (--ticksAlerta == 0) {
            alertado = 0;
            if (sentidos) sentidos->QuitaFlagsAlerta(ALERTA_SENTIDOS);
            dueno->QuitaEstado(PALABRA_ALERTA, ALERTA_DUENO);
        }
    }
    if (!(flags & SOLDADO_NO_REACCIONA)) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_LIBERANDOSE);
    if (flags & SOLDADO_OCUPADO) QuitaLinterna();
    GestoOcioso();
    if (flags & SOLDADO_PIDE_DORMIR) {
        // The drugged drink: asleep until someone frees him.
        flags = (flags & ~SOLDADO_PIDE_DORMIR) | SOLDADO_DORMIDO;
        Atonta(1);
    }
}

void ComporAlemanScript::GestoOcioso()
{
    const EstadoLogico* logico = dueno->GetEstadoLogico();
    const int32_t estadoMovimiento = logico != nullptr ? logico->GetEstado() : 0;
    if (!EnTabla(estadoMovimiento, ESTADOS_GESTO, std::size(ESTADOS_GESTO))) return;
    if (--ticksGesto > 0) return;
    ticksGesto = TICKS_GESTO_MINIMO + Aleatorio() % TICKS_GESTO_VARIACION;
    if (flags & SOLDADO_BEBIDA) {
        flags &= ~SOLDADO_BEBIDA;
        Bicho* bebida = dueno->BuscaObjetoDeTipo(OBJETO_BEBIDA_CAJA);
        if (bebida == nullptr) bebida = dueno->BuscaObjetoDeTipo(OBJETO_BEBIDA);
        if (bebida != nullptr) dueno->RecibeEvento(EVENTO_GESTO_BEBER, bebida);
        return;
    }
    if (Bicho* objeto = dueno->BuscaObjetoDeTipo(OBJETO_GESTO)) dueno->RecibeEvento(EVENTO_GESTO, objeto);
}

void ComporAlemanScript::PasoEstado()
{
    switch (bloque.estado) {
    case SOLDADO_RECIEN_ATADO: PrimerTick(); break;
    case SOLDADO_ACTIVIDAD: PasoActividad(); break;
    case SOLDADO_COMANDO: PasoComando(); break;
    case SOLDADO_INVASION: ActualizaInvasion(); break;
    case SOLDADO_PUESTO: ActualizaPuesto(); break;
    case SOLDADO_ESPERA_PETICION:
        // The weapon is away (or there is no shooter to wait for): the stored request starts.
        if (!disparador || disparador->estado == DISPARADOR_APUNTADO_TERMINADO) IniciaActividadPendiente();
        break;
    case SOLDADO_HUYENDO:
        if (gestorMovimiento) {
            const int32_t e = gestorMovimiento->GetEstado();
            if (e == GM_CONSEGUIDO || e == GM_FALLIDO) Desvanece();
        }
        break;
    case SOLDADO_YENDO_A_PUNTO:
        if (gestorMovimiento) {
            const int32_t e = gestorMovimiento->GetEstado();
            if (e == GM_CONSEGUIDO || e == GM_FALLIDO) VuelveANormal();
        } else {
            VuelveANormal();
        }
        break;
    case SOLDADO_ESPERA_17:
        if (--args.ticksEstado17 <= 0) VuelveANormal();
        break;
    case SOLDADO_ESPERA_18:
        if (--args.ticksEstado18 <= 0) VuelveANormal();
        break;
    case SOLDADO_CAIDO:
    case SOLDADO_ATONTADO:
    case SOLDADO_DERRIBADO:
    case SOLDADO_AMORDAZADO:
    case SOLDADO_ENFUNDANDO:
    case SOLDADO_EN_TRAMPA: PasoReaccion(); break;
    default: break;  // vanished, or the unused state
    }
}

void ComporAlemanScript::Desvanece()
{
    bloque.estado = SOLDADO_DESVANECIDO;
    PonEstadoVisible(0);
    PonFantasma();
    if (conoVision) conoVision->Reposo();
}

void ComporAlemanScript::PonFantasma()
{
    // Out of sight and out of every list of the world it is in, which are kept for its return.
    listasAntesDeFantasma = dueno->GetBitsListas();
    if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, uint16_t(listasAntesDeFantasma));
    dueno->SetVisible(0);
    dueno->SetFantasma(1);
}

void ComporAlemanScript::PrimerTick()
{
    if (Vista* vista = dueno->GetVista()) {
        vista->mascaraObjetivos |= CATEGORIAS_VISTA_SOLDADO;
        if (dueno->IsEstado(PALABRA_FLAGS_DUENO, DUENO_GRANADERO))
            vista->mascaraObjetivos |= CATEGORIAS_VISTA_GRANADERO;
    }
    if (conoVision) conoVision->Detiene();
    if (disparador) disparador->PonModoRafaga3();
    // The predefined post, among the world's named positions (a bank made by another factory may
    // hold positions of another kind: those are no post).
    if (posPredefInicial[0] != '\0' && g_Mundo != nullptr) {
        if (BancoPosiciones* banco = g_Mundo->Gestores().GetBancoPosiciones().get())
            posPredef = dynamic_cast<PosicionNombrada*>(banco->BuscaPosicion(posPredefInicial));
    }
    switch (rol) {
    case ROL_VIGIA:
        if (g_Mundo != nullptr && nombreArtillero[0] != '\0') artillero = g_Mundo->BuscaBicho(nombreArtillero);
        indiceZonaDisparoCanon = zonaDisparoCanon[0] != '\0' ? BuscaZonaIntendencia(zonaDisparoCanon) : -1;
        // The lookout starts his watch through his binoculars, for good.
        IniciaOrdenPrismaticos(-1);
        break;
    case ROL_FRANCOTIRADOR:
    case ROL_TORTURADOR:
        if (rol == ROL_FRANCOTIRADOR) {
            if (disparador) disparador->SeleccionaArma(2);
            francotiradorApuntando = 0;
            PonModoVista(0);
        } else if (g_Mundo != nullptr && nombreTorturado[0] != '\0') {
            torturado = g_Mundo->BuscaBicho(nombreTorturado);
        }
        // Then as a soldier of no role.
        EmpiezaSinRol();
        break;
    case ROL_ARTILLERO:
    case ROL_CONDUCTOR_ARMA_ESTATICA:
        armaEstatica = dueno->GetVehiculo();
        // The weapon rests where it points now.
        if (armaEstatica != nullptr) args.act30Valor = int32_t(armaEstatica->GetAngulo());
        EntraEnPuesto();
        break;
    case ROL_DORMILON:
        cama = dueno->GetVehiculo();
        if (cama == nullptr) rol = ROL_NINGUNO;
        EntraEnPuesto();
        break;
    default: EmpiezaSinRol(); break;
    }
    if (claseUniforme == 3) dueno->PonEstado(PALABRA_ESTADO_SOLDADO, 0x1);
    if (disparador && disparador->hayArmaEnMano && disparador->tipoArmaEnMano == 7)
        dueno->PonEstado(PALABRA_ESTADO_SOLDADO, 0x4);
    for (int32_t i = 0; i < numEventosRuta; ++i) EncolaEventoBichoIntendencia(eventosRuta[size_t(i)], dueno);
    if (soyBuzo) PonModoVista(3);
    if (tieneFocoAsociado) {
        bichoFoco = g_Mundo != nullptr ? g_Mundo->BuscaBicho(tokenFocoAsociado) : nullptr;
        focoAsociado = g_Mundo != nullptr ? g_Mundo->BuscaLuz(tokenFocoAsociado) : nullptr;
        if (bichoFoco != nullptr && focoAsociado != nullptr)
            dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_FOCO);
        else
            tieneFocoAsociado = 0;
    }
    if (numGranadas != 0 && disparador) disparador->SeleccionaArma(2);
}

void ComporAlemanScript::EmpiezaSinRol()
{
    if (invasion && GetMapaInvasionMundoEnCurso() != nullptr &&
        recorridoMapa.Inicia(GetMapaInvasionMundoEnCurso(), nodoInicial) == 0) {
        // Hidden at the start of the route until he is released.
        IniciaInvasion(1);
    } else if (invasion) {
        // No invasion map in this world: the soldier vanishes until a script needs it, deaf
        // and blind.
        bloque.estado = SOLDADO_DESVANECIDO;
        PonFantasma();
        if (Vista* v = dueno->GetVista()) v->Activa(false);
        if (Oido* o = dueno->GetOido()) o->Activa(false);
        flags |= SOLDADO_FANTASMA;
    } else {
        EntraEnPuesto();
    }
}

void ComporAlemanScript::VuelveANormal()
{
    if (conoVision) conoVision->Detiene();
    if (disparador) disparador->PonModoRafaga3();
    if (!(flags & SOLDADO_MURIENDO) && sentidos) sentidos->TerminaEstimulo();
    if (modoHuida) {
        if (rol == ROL_FRANCOTIRADOR) {
            if (disparador) disparador->SeleccionaArma(2);
            francotiradorApuntando = 0;
            if (conoVision && conVistaNormal) conoVision->SetParametros(vistaNormal);
        }
        if (Vista* vista = dueno->GetVista()) vista->mascaraObjetivos &= ~CATEGORIAS_VISTA_HUIDA;
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (conoVision) conoVision->VuelveAReposo();
    }
    if ((flags & SOLDADO_MAPA_INVASION) != 0) {
        if (!IniciaInvasion(2)) EntraEnPuesto();
    } else if (!ReanudaScript()) {
        EntraEnPuesto();
    }
}

// ---- The torch --------------------------------------------------------------------------------

void ComporAlemanScript::QuitaLinterna()
{
    if (luzLinterna == nullptr) return;
    if (g_Mundo != nullptr) g_Mundo->QuitaLuz(luzLinterna);
    luzLinterna = nullptr;
}

void ComporAlemanScript::MueveLinterna()
{
    if (flags & SOLDADO_OCUPADO) return;
    if (luzLinterna == nullptr) {
        if (g_Mundo == nullptr) return;
        luzLinterna = g_Mundo->CreaLuz(GetNombreBicho(dueno), true);
        if (luzLinterna == nullptr) return;
        luzLinterna->SetPosicion(dueno->GetEscenario(), dueno->GetPosicion(), dueno->GetPosicion(), RADIO_LINTERNA);
        luzLinterna->Enciende(true);
    }
    const Vector3D& p = dueno->GetPosicion();
    luzLinterna->SetPos({p.x, p.y, p.z + ALTURA_LINTERNA});
    faseLinterna += 0.1f;
    const double t = faseLinterna;
    // The beam wanders: a slow pitch round 30 degrees below the horizon and a sway about the
    // soldier's heading.
    const double inclinacion =
        0.8 * std::cos(3.6 * t + 0.4488) + 2.0 * std::cos(0.3 * t + 0.6283) + 4.0 * std::cos(0.8 * t) - 30.0;
    const double rumbo =
        double(dueno->GetAngulo()) * 360.0 / 4294967296.0 + 6.0 * std::cos(0.9 * t + 0.5236) + 7.0 * std::cos(0.7 * t);
    const double distancia = -70.0 / std::tan(Radianes(inclinacion));
    const Vector3D mira{p.x + float(distancia * std::cos(Radianes(rumbo))),
                        p.y + float(distancia * std::sin(Radianes(rumbo))), p.z};
    luzLinterna->SetDireccion(mira);
}
