#include "Juego/Bichos/GestorEstadosVehiculo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/Motor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "sound/GestorSndFis.h"

// ---- The game's sounds ----------------------------------------------------------------------------

Ruido* SonidosEstadosVehiculo::EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono,
                                          Bicho* bicho)
{
    return EmiteRuidoBicho(codigo, posicion, poligono, bicho);
}
void SonidosEstadosVehiculo::TerminaRuido(Ruido* r) { ::TerminaRuido(r); }
void SonidosEstadosVehiculo::MueveRuido(Ruido* r, const Vector3D& posicion, PoligonoMapa* poligono)
{
    ::MueveRuido(r, posicion, poligono);
}
int32_t SonidosEstadosVehiculo::ReproduceSostenido(uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                                                   float volumen)
{
    return ReproduceSonidoPosicional(codigo, posicion, escenario, volumen);
}
int32_t SonidosEstadosVehiculo::ReproduceUnaVez(uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                                                const char* nombre, float volumen)
{
    return int32_t(ReproduceSonidoNombrado(codigo, posicion, escenario, nombre, volumen));
}
void SonidosEstadosVehiculo::ParaSostenido(int32_t m) { ParaSonido(m); }
void SonidosEstadosVehiculo::ParaUnaVez(int32_t m) { ParaSonidoEstatico(uint32_t(m)); }
bool SonidosEstadosVehiculo::IsSostenidoActivo(int32_t m) { return IsSonidoMundoActivo(m); }
bool SonidosEstadosVehiculo::IsUnaVezActivo(int32_t m) { return IsSonidoStaticActivo(uint32_t(m)); }
void SonidosEstadosVehiculo::SetFrecuencia(int32_t m, float factor) { SetParametroSonidoB(m, factor); }
void SonidosEstadosVehiculo::Mueve(int32_t m, const Vector3D& posicion, int32_t escenario, float volumen)
{
    ActualizaSonido(m, posicion, escenario, volumen);
}
// Without a sound manager nothing is played, so there is no sound table to check a code against.
int32_t SonidosEstadosVehiculo::Precarga(uint32_t codigo) { return HaySonidoFisico() ? PrecargaSonido(codigo) : 0; }
bool SonidosEstadosVehiculo::ExisteCodigo(uint32_t codigo)
{
    return !HaySonidoFisico() || IsCodigoSonidoFisico(codigo);
}

SonidosEstadosVehiculo& GetSonidosEstadosVehiculoJuego()
{
    static SonidosEstadosVehiculo juego;
    return juego;
}

namespace {

struct FilaTipo {
    const char* nombre;
    int32_t tipo;
};
constexpr FilaTipo TIPOS[] = {
    {"WILLIS", VEH_WILLIS},
    {"KUBEL", VEH_KUBEL},
    {"SCOUT", VEH_SCOUT},
    {"CAMION", VEH_CAMION},
    {"TANQUE", VEH_TANQUE},
    {"ZODIAC", VEH_ZODIAC},
    {"CANION_ESTATICO", VEH_CANION_ESTATICO},
    {"PATRULLERA", VEH_PATRULLERA},
    {"BARCAZA", VEH_BARCAZA},
    {"LANCHA_MOTORA", VEH_LANCHA_MOTORA},
};

// The key of each sound code, in field order.
constexpr const char* CLAVES_SONIDO[NUM_SONIDOS_ESTADO] = {
    "FLI_ST_ARRANCAR",
    "FLI_ST_RALENTI",
    "FLI_ST_MOVIENDOSE",
    "FLI_ST_MOVIENDOSERAPIDO",
    "FLI_ST_MOVIENDOSESRAPIDO",
    "FLI_ST_APAGANDO",
    "FLI_LOGICO",
    "FLI_ST_INFLAR",
    "FLI_ST_DESINFLAR",
    "FLI_ST_PINCHAR",
    "FLI_ST_EXTRA_GIRATORRETA",
    "FLI_ST_DERRAPE",
    "FLI_ST_EXTRA_INCLINACANION",
};

constexpr const char* CLAVES_PARAMETRO[NUM_PARAMETROS_FRECUENCIA] = {
    "FREQ_MOV",
    "FREQ_MOV_RAP",
    "FREQ_MOV_SRAP",
    "FREQ_FINAL_RAL_A_MOV",
    "VEL_RAL_A_MOV",
    "FREQ_FINAL_RAL_A_MOV_RAP",
    "VEL_RAL_A_MOV_RAP",
    "FREQ_FINAL_RAL_A_MOV_SRAP",
    "VEL_RAL_A_MOV_SRAP",
    "FREQ_FINAL_MOV_A_RAL",
    "FREQ_FINAL_MOV_A_APAGANDO",
    "VEL_MOV_A_RAL",
    "VEL_MOV_A_APAGANDO",
    "FREQ_FINAL_MOV_RAP_A_RAL",
    "FREQ_FINAL_MOV_RAP_A_APAGANDO",
    "VEL_MOV_RAP_A_RAL",
    "VEL_MOV_RAP_A_APAGANDO",
    "FREQ_FINAL_MOV_SRAP_A_RAL",
    "FREQ_FINAL_MOV_SRAP_A_APAGANDO",
    "VEL_MOV_SRAP_A_RAL",
    "VEL_MOV_SRAP_A_APAGANDO",
    "VEL_MOV_RAP_MOV",
    "VEL_MOV_SRAP_MOV",
    "VEL_MOV_SRAP_MOV_RAP",
    "VEL_VOL_SLIDE",
};

// The sound set each kind reads.
uint32_t SonidosDeTipo(int32_t tipo)
{
    constexpr uint32_t BASE = 1u << SND_LOGICO | 1u << SND_ARRANCAR | 1u << SND_RALENTI | 1u << SND_MOVIENDOSE |
                              1u << SND_MOVIENDOSE_RAPIDO | 1u << SND_APAGANDO;
    switch (tipo) {
    case VEH_WILLIS:
    case VEH_KUBEL:
    case VEH_SCOUT: return BASE | 1u << SND_MOVIENDOSE_SUPER_RAPIDO | 1u << SND_DERRAPE;
    case VEH_CAMION:
    case VEH_LANCHA_MOTORA: return BASE | 1u << SND_MOVIENDOSE_SUPER_RAPIDO;
    case VEH_TANQUE:
    case VEH_PATRULLERA:
    case VEH_BARCAZA: return BASE | 1u << SND_GIRATORRETA | 1u << SND_INCLINACANION;
    case VEH_ZODIAC: return 1u << SND_LOGICO | 1u << SND_INFLAR | 1u << SND_DESINFLAR | 1u << SND_PINCHAR;
    case VEH_CANION_ESTATICO: return 1u << SND_LOGICO | 1u << SND_GIRATORRETA | 1u << SND_INCLINACANION;
    default: return 0;
    }
}

constexpr const char* NOMBRES_ESTADO[] = {"ST_INACTIVO\n",   "ST_ARRANCANDO\n",        "ST_RALENTI\n",
                                          "ST_MOVIENDOSE\n", "ST_MOVIENDOSE_RAPIDO\n", "ST_MOVIENDOSE_SUPER_RAPIDO\n",
                                          "ST_APAGANDO\n"};

}  // namespace

int32_t GetTipoVehiculoSonoro(const char* nombre)
{
    if (nombre == nullptr) return VEH_INDEFINIDO;
    for (const FilaTipo& f : TIPOS)
        if (std::strcmp(f.nombre, nombre) == 0) return f.tipo;
    return VEH_INDEFINIDO;
}

const char* GestorEstadosVehiculo::GetNombreEstado(int32_t e)
{
    return e >= 0 && e <= ST_APAGANDO ? NOMBRES_ESTADO[e] : "DESCONOCIDO\n";
}

void GestorEstadosVehiculo::GetTextoEstadosExtra(char* texto, uint32_t capacidad) const
{
    if (texto == nullptr || capacidad == 0) return;
    std::snprintf(texto, capacidad, "%s%s%s", (estadosExtra & STX_GIRATORRETA) ? "STX_GIRATORRETA\n" : "",
                  (estadosExtra & STX_INCLINACANION) ? "STX_INCLINACANION\n" : "",
                  (estadosExtra & STX_DERRAPANDO) ? "STX_DERRAPANDO\n" : "");
}

int32_t GestorEstadosVehiculo::GetHistoria(int32_t i) const
{
    if (i < 0 || i >= numHistoria) return -1;
    const int32_t primero = (indiceHistoria - numHistoria + NUM_HISTORIA_ESTADOS) % NUM_HISTORIA_ESTADOS;
    return historia[(primero + i) % NUM_HISTORIA_ESTADOS];
}

// ---- Configuration ----------------------------------------------------------------------------------

void GestorEstadosVehiculo::Reinicia()
{
    estado = ST_INACTIVO;
    origenDeslizamiento = 0;
    estadosExtra = 0;
    dueno = nullptr;
    sonidoPrincipalSostenido = sonidoPrincipalActivo = sonidoTorretaActivo = false;
    sonidoDerrapeActivo = sonidoCanionActivo = false;
    sonidoPrincipal = sonidoTorreta = sonidoDerrape = sonidoCanion = 0;
    ruido = nullptr;
    for (uint32_t& c : codigos) c = 0;
    for (float& p : parametros) p = 0.0f;
    factorFrecuencia = frecuenciaObjetivo = pasoDeslizamiento = 0.0f;
    deslizando = false;
    frecuenciaDinamica = 0.0f;
    factorFrecuenciaDinamica = 1.0f;
    for (int32_t& h : historia) h = 0;
    historia[0] = estado;
    indiceHistoria = 1;
    numHistoria = 1;
    sonidoInicial = sonido = controlDinamicoFrecuencia = false;
    reanudar = false;
}

int32_t GestorEstadosVehiculo::Configura(const NodoDatos* nodo)
{
    if (configurado) LiberaSonidos();
    Reinicia();
    if (nodo == nullptr) return 1;
    char texto[101] = {};
    nodo->GetCadena("TIPO", texto, sizeof texto, "INDEFINIDO");
    tipoVehiculo = GetTipoVehiculoSonoro(texto);
    for (int32_t i = 0; i < NUM_PARAMETROS_FRECUENCIA; ++i) parametros[i] = nodo->GetFloat(CLAVES_PARAMETRO[i], 0.0f);
    controlDinamicoFrecuencia = nodo->GetBool("CONTROL_DINAMICO_FRECUENCIA", false);
    factorFrecuenciaDinamica = nodo->GetFloat("FACTOR_FRECUENCIA_DINAMICA", 1.0f);
    if (const NodoDatos* flags = nodo->GetHijo("FLAGS")) {
        for (int32_t i = 0; i < flags->GetNumHijos(); ++i) {
            char palabra[101] = {};
            if (const NodoDatos* f = flags->GetHijoIndice(i)) f->ValorCadena(palabra, sizeof palabra);
            if (std::strcmp(palabra, "SONIDO_INIT") == 0) sonidoInicial = true;
            if (std::strcmp(palabra, "SONIDO") == 0) sonido = true;
        }
    }
    if (tipoVehiculo == VEH_INDEFINIDO || LeeJuegoSonidos(nodo) != 0 || PrecargaSonidos() != 0) return 1;
    configurado = true;
    return 0;
}

int32_t GestorEstadosVehiculo::LeeJuegoSonidos(const NodoDatos* nodo)
{
    const uint32_t juego = SonidosDeTipo(tipoVehiculo);
    for (int32_t i = 0; i < NUM_SONIDOS_ESTADO; ++i) {
        if ((juego & (1u << i)) == 0) continue;
        if (nodo->GetHijo(CLAVES_SONIDO[i]) == nullptr) return 1;
        char texto[11] = {};
        nodo->GetCadena(CLAVES_SONIDO[i], texto, sizeof texto, "");
        codigos[i] = EmpaquetaCodigo(texto);
        if (i != SND_LOGICO && !sonidos->ExisteCodigo(codigos[i])) return 1;
    }
    return 0;
}

int32_t GestorEstadosVehiculo::PrecargaSonidos()
{
    for (int32_t s : {SND_ARRANCAR, SND_RALENTI, SND_MOVIENDOSE, SND_MOVIENDOSE_RAPIDO, SND_MOVIENDOSE_SUPER_RAPIDO,
                      SND_APAGANDO, SND_INFLAR, SND_DESINFLAR, SND_PINCHAR, SND_DERRAPE})
        if (codigos[s] != 0 && sonidos->Precarga(codigos[s]) != 0) return 1;
    if (tipoVehiculo == VEH_TANQUE)
        for (int32_t s : {SND_GIRATORRETA, SND_INCLINACANION})
            if (codigos[s] != 0 && sonidos->Precarga(codigos[s]) != 0) return 1;
    return 0;
}

void GestorEstadosVehiculo::LiberaSonidos()
{
    if (configurado && dueno != nullptr) {
        TerminaRuidoPropio();
        DetieneSonidoEstado();
        ParaExtras();
    }
    configurado = false;
}

int32_t GestorEstadosVehiculo::SetDueno(Bicho* bicho)
{
    dueno = bicho;
    return 0;
}

// ---- Sounds -------------------------------------------------------------------------------------------

void GestorEstadosVehiculo::TerminaRuidoPropio()
{
    if (ruido != nullptr) sonidos->TerminaRuido(ruido);
    ruido = nullptr;
}

void GestorEstadosVehiculo::ReproduceSonidoEstado(uint32_t codigo, bool sostenido)
{
    if (dueno == nullptr) return;
    const bool unaVez = codigo == codigos[SND_ARRANCAR] || codigo == codigos[SND_APAGANDO] ||
                        codigo == codigos[SND_INFLAR] || codigo == codigos[SND_DESINFLAR] ||
                        codigo == codigos[SND_PINCHAR];
    ruido = sonidos->EmiteRuido(codigos[SND_LOGICO], dueno->GetPosicion(), dueno->GetPoligono(), dueno);
    if (!sonido && !(sonidoInicial && unaVez)) return;
    sonidoPrincipal =
        sostenido ? sonidos->ReproduceSostenido(codigo, dueno->GetPosicion(), dueno->GetEscenario(), VOLUMEN_MOTOR)
                  : sonidos->ReproduceUnaVez(codigo, dueno->GetPosicion(), dueno->GetEscenario(), dueno->GetNombre(),
                                             VOLUMEN_MOTOR);
    sonidoPrincipalSostenido = sostenido;
    sonidoPrincipalActivo = true;
    if (deslizando && sonidoPrincipal != 0) sonidos->SetFrecuencia(sonidoPrincipal, factorFrecuencia);
}

void GestorEstadosVehiculo::DetieneSonidoEstado()
{
    TerminaRuidoPropio();
    if (sonidoPrincipal != 0) {
        if (sonidoPrincipalSostenido)
            sonidos->ParaSostenido(sonidoPrincipal);
        else
            sonidos->ParaUnaVez(sonidoPrincipal);
    }
    sonidoPrincipal = 0;
    sonidoPrincipalActivo = false;
}

bool GestorEstadosVehiculo::IsSonidoPrincipalTerminado()
{
    if (sonidoPrincipal == 0) return true;
    return sonidoPrincipalSostenido ? !sonidos->IsSostenidoActivo(sonidoPrincipal)
                                    : !sonidos->IsUnaVezActivo(sonidoPrincipal);
}

void GestorEstadosVehiculo::SetEstado(int32_t nuevo)
{
    if (nuevo == estado) return;
    estado = nuevo;
    historia[indiceHistoria] = nuevo;
    indiceHistoria = (indiceHistoria + 1) % NUM_HISTORIA_ESTADOS;
    if (numHistoria < NUM_HISTORIA_ESTADOS) ++numHistoria;
}

void GestorEstadosVehiculo::ParaExtras()
{
    for (int32_t* m : {&sonidoTorreta, &sonidoCanion}) {
        if (*m != 0) sonidos->ParaSostenido(*m);
        *m = 0;
    }
    sonidoTorretaActivo = sonidoCanionActivo = false;
}

void GestorEstadosVehiculo::QuitaExtrasTorreta()
{
    if (estadosExtra & STX_GIRATORRETA) DesactivaEstadoExtra(STX_GIRATORRETA);
    if (estadosExtra & STX_INCLINACANION) DesactivaEstadoExtra(STX_INCLINACANION);
}

// ---- The slide --------------------------------------------------------------------------------------------

void GestorEstadosVehiculo::AvanzaDeslizamiento()
{
    factorFrecuencia += pasoDeslizamiento;
    if ((pasoDeslizamiento > 0.0f && factorFrecuencia > frecuenciaObjetivo) ||
        (pasoDeslizamiento < 0.0f && factorFrecuencia < frecuenciaObjetivo)) {
        factorFrecuencia = frecuenciaObjetivo;
        deslizando = false;
    }
}

void GestorEstadosVehiculo::Desliza(float objetivo, float paso)
{
    frecuenciaObjetivo = objetivo;
    pasoDeslizamiento = paso;
    deslizando = true;
}

void GestorEstadosVehiculo::DeslizaHacia(float objetivo, float velocidad)
{
    Desliza(objetivo, objetivo >= factorFrecuencia ? velocidad : -velocidad);
}

void GestorEstadosVehiculo::InicioDinamico()
{
    if (controlDinamicoFrecuencia) factorFrecuencia = frecuenciaDinamica;
}

void GestorEstadosVehiculo::AplicaFrecuencia(float factor)
{
    if (sonidoPrincipal != 0) sonidos->SetFrecuencia(sonidoPrincipal, factor);
}

// ---- State changes ------------------------------------------------------------------------------------------

void GestorEstadosVehiculo::CambiaEstado(int32_t nuevo)
{
    if (nuevo == ST_INACTIVO) {
        TerminaRuidoPropio();
        DetieneSonidoEstado();
        ParaExtras();
        SetEstado(ST_INACTIVO);
        return;
    }
    if (nuevo == ST_ARRANCANDO && estado != ST_INACTIVO && estado != ST_APAGANDO) return;
    if (nuevo == estado) return;
    switch (estado) {
    case ST_INACTIVO: ArrancaDesdeInactivo(nuevo); return;
    case ST_ARRANCANDO: DesdeArrancando(nuevo); break;
    case ST_RALENTI: DesdeRalenti(nuevo); break;
    case ST_MOVIENDOSE:
    case ST_MOVIENDOSE_RAPIDO:
    case ST_MOVIENDOSE_SUPER_RAPIDO: DesdeMovimiento(nuevo); break;
    case ST_APAGANDO:
        if (nuevo == ST_ARRANCANDO) {
            DetieneSonidoEstado();
            ReproduceSonidoEstado(codigos[SND_ARRANCAR], false);
            factorFrecuencia = 1.0f;
            deslizando = false;
        }
        break;
    case ST_INFLANDO:
        DetieneSonidoEstado();
        if (nuevo == ST_DESINFLANDO) ReproduceSonidoEstado(codigos[SND_DESINFLAR], false);
        if (nuevo == ST_PINCHANDO) ReproduceSonidoEstado(codigos[SND_PINCHAR], false);
        break;
    default: break;
    }
    SetEstado(nuevo);
}

void GestorEstadosVehiculo::ArrancaDesdeInactivo(int32_t nuevo)
{
    if (tipoVehiculo == VEH_ZODIAC) {
        origenDeslizamiento = 0;
        if (nuevo == ST_INFLANDO) ReproduceSonidoEstado(codigos[SND_INFLAR], false);
    } else {
        ReproduceSonidoEstado(codigos[SND_ARRANCAR], false);
        SetEstado(ST_ARRANCANDO);
        factorFrecuencia = 1.0f;
        deslizando = false;
    }
    SetEstado(nuevo);
}

void GestorEstadosVehiculo::DesdeArrancando(int32_t nuevo)
{
    const float* p = parametros;
    DetieneSonidoEstado();
    auto desdeRalenti = [&](int32_t objetivo, int32_t velocidad) {
        ReproduceSonidoEstado(codigos[SND_RALENTI], true);
        factorFrecuencia = 1.0f;
        Desliza(p[objetivo], p[velocidad]);
        origenDeslizamiento = 2;
    };
    switch (nuevo) {
    case ST_MOVIENDOSE: desdeRalenti(FREQ_FINAL_RAL_A_MOV, VEL_RAL_A_MOV); break;
    case ST_MOVIENDOSE_RAPIDO: desdeRalenti(FREQ_FINAL_RAL_A_MOV_RAP, VEL_RAL_A_MOV_RAP); break;
    case ST_MOVIENDOSE_SUPER_RAPIDO: desdeRalenti(FREQ_FINAL_RAL_A_MOV_SRAP, VEL_RAL_A_MOV_SRAP); break;
    case ST_APAGANDO:
        ReproduceSonidoEstado(codigos[SND_APAGANDO], false);
        QuitaExtrasTorreta();
        deslizando = false;
        break;
    default: break;
    }
}

void GestorEstadosVehiculo::DesdeRalenti(int32_t nuevo)
{
    const float* p = parametros;
    struct Subida {
        int32_t estado;
        int32_t frecuencia, velocidadDeslizando, objetivo, velocidad;
    };
    const Subida subidas[] = {
        {ST_MOVIENDOSE, FREQ_MOV, VEL_MOV_RAP_MOV, FREQ_FINAL_RAL_A_MOV, VEL_RAL_A_MOV},
        {ST_MOVIENDOSE_RAPIDO, FREQ_MOV_RAP, VEL_MOV_RAP_MOV, FREQ_FINAL_RAL_A_MOV_RAP, VEL_RAL_A_MOV_RAP},
        {ST_MOVIENDOSE_SUPER_RAPIDO, FREQ_MOV_SRAP, VEL_MOV_SRAP_MOV, FREQ_FINAL_RAL_A_MOV_SRAP, VEL_RAL_A_MOV_SRAP},
    };
    for (const Subida& s : subidas) {
        if (nuevo != s.estado || !IsGuardado()) continue;
        if (deslizando)
            DeslizaHacia(p[s.frecuencia], p[s.velocidadDeslizando]);
        else
            Desliza(p[s.objetivo], p[s.velocidad]);
    }
    if (nuevo == ST_APAGANDO) {
        DetieneSonidoEstado();
        ReproduceSonidoEstado(codigos[SND_APAGANDO], false);
        QuitaExtrasTorreta();
        deslizando = false;
    }
    if (nuevo == ST_DESINFLANDO) ReproduceSonidoEstado(codigos[SND_DESINFLAR], false);
    if (nuevo == ST_PINCHANDO) ReproduceSonidoEstado(codigos[SND_PINCHAR], false);
    origenDeslizamiento = 2;
}

namespace {

// From a moving state to another: unless sliding, the slide to the target's rate (the speed's
// sign says up or down); sliding from idle, toward the target's idle slide.
struct CambioMarcha {
    int32_t desde, hacia;
    int32_t frecuencia, velocidad;
    float signo;
    int32_t finalRalenti, velocidadRalenti;
};
constexpr CambioMarcha CAMBIOS_MARCHA[] = {
    {ST_MOVIENDOSE, ST_MOVIENDOSE_RAPIDO, FREQ_MOV_RAP, VEL_MOV_RAP_MOV, 1.0f, FREQ_FINAL_RAL_A_MOV_RAP,
     VEL_RAL_A_MOV_RAP},
    {ST_MOVIENDOSE, ST_MOVIENDOSE_SUPER_RAPIDO, FREQ_MOV_SRAP, VEL_MOV_SRAP_MOV, 1.0f, FREQ_FINAL_RAL_A_MOV_SRAP,
     VEL_RAL_A_MOV_SRAP},
    {ST_MOVIENDOSE_RAPIDO, ST_MOVIENDOSE, FREQ_MOV, VEL_MOV_RAP_MOV, -1.0f, FREQ_FINAL_RAL_A_MOV, VEL_RAL_A_MOV_RAP},
    {ST_MOVIENDOSE_RAPIDO, ST_MOVIENDOSE_SUPER_RAPIDO, FREQ_MOV_SRAP, VEL_MOV_SRAP_MOV_RAP, 1.0f,
     FREQ_FINAL_RAL_A_MOV_SRAP, VEL_RAL_A_MOV_SRAP},
    {ST_MOVIENDOSE_SUPER_RAPIDO, ST_MOVIENDOSE, FREQ_MOV, VEL_MOV_SRAP_MOV, -1.0f, FREQ_FINAL_RAL_A_MOV,
     VEL_RAL_A_MOV_SRAP},
    {ST_MOVIENDOSE_SUPER_RAPIDO, ST_MOVIENDOSE_RAPIDO, FREQ_MOV_RAP, VEL_MOV_SRAP_MOV_RAP, -1.0f,
     FREQ_FINAL_RAL_A_MOV_RAP, VEL_RAL_A_MOV_RAP},
};

// From a moving state to idle: sliding from idle, back to 1.0 at this speed; sliding from normal
// movement (or, from normal movement, from a faster state), to this rate; not sliding, to this rate.
struct VueltaRalenti {
    int32_t velocidadOrigen2;
    int32_t finalOtro, velocidadOtro;  // sliding with the other origin
    int32_t finalPropio, velocidadPropio;  // not sliding
};
constexpr VueltaRalenti VUELTAS_RALENTI[] = {
    {VEL_RAL_A_MOV, FREQ_FINAL_MOV_RAP_A_RAL, VEL_MOV_RAP_A_RAL, FREQ_FINAL_MOV_A_RAL, VEL_MOV_A_RAL},
    {VEL_RAL_A_MOV_RAP, FREQ_FINAL_MOV_A_RAL, VEL_MOV_A_RAL, FREQ_FINAL_MOV_RAP_A_RAL, VEL_MOV_RAP_A_RAL},
    {VEL_RAL_A_MOV_SRAP, FREQ_FINAL_MOV_SRAP_A_RAL, VEL_MOV_SRAP_A_RAL, FREQ_FINAL_MOV_SRAP_A_RAL, VEL_MOV_SRAP_A_RAL},
};

constexpr int32_t APAGADOS[3][2] = {{FREQ_FINAL_MOV_A_APAGANDO, VEL_MOV_A_APAGANDO},
                                    {FREQ_FINAL_MOV_RAP_A_APAGANDO, VEL_MOV_RAP_A_APAGANDO},
                                    {FREQ_FINAL_MOV_SRAP_A_APAGANDO, VEL_MOV_SRAP_A_APAGANDO}};

}  // namespace

void GestorEstadosVehiculo::DesdeMovimiento(int32_t nuevo)
{
    const float* p = parametros;
    const int32_t nivel = estado - ST_MOVIENDOSE;
    if (nuevo == ST_DESINFLANDO || nuevo == ST_PINCHANDO) {
        if (estado == ST_MOVIENDOSE) DetieneSonidoEstado();
        ReproduceSonidoEstado(codigos[nuevo == ST_DESINFLANDO ? SND_DESINFLAR : SND_PINCHAR], false);
        return;
    }
    if (nuevo == ST_APAGANDO) {
        // The moving sound keeps playing while the note slides down.
        QuitaExtrasTorreta();
        if (nivel > 0) InicioDinamico();
        Desliza(p[APAGADOS[nivel][0]], -p[APAGADOS[nivel][1]]);
        return;
    }
    if (!IsGuardado()) return;
    if (nuevo == ST_RALENTI) {
        const VueltaRalenti& v = VUELTAS_RALENTI[nivel];
        // The origin that keeps the slide going (normal movement's own, or a faster state's) and
        // the other one, whose slide is turned toward idle.
        const int32_t sigue = nivel == 0 ? 3 : 4;
        const int32_t otro = nivel == 0 ? 4 : 3;
        if (!deslizando) {
            if (nivel > 0) InicioDinamico();
            Desliza(p[v.finalPropio], -p[v.velocidadPropio]);
            origenDeslizamiento = sigue;
        } else if (origenDeslizamiento == 2) {
            Desliza(1.0f, -p[v.velocidadOrigen2]);
        } else if (origenDeslizamiento == otro) {
            Desliza(p[v.finalOtro], -p[v.velocidadOtro]);
            if (nivel > 0) origenDeslizamiento = 3;
        }
        return;
    }
    for (const CambioMarcha& c : CAMBIOS_MARCHA) {
        if (c.desde != estado || c.hacia != nuevo) continue;
        if (!deslizando) {
            InicioDinamico();
            Desliza(p[c.frecuencia], c.signo * p[c.velocidad]);
            origenDeslizamiento = nivel == 0 ? 3 : 4;
        } else if (origenDeslizamiento == 2) {
            DeslizaHacia(p[c.finalRalenti], p[c.velocidadRalenti]);
        }
    }
}

// ---- Extra states -----------------------------------------------------------------------------------------

void GestorEstadosVehiculo::ActivaEstadoExtra(uint32_t bit)
{
    if ((bit != STX_GIRATORRETA && bit != STX_INCLINACANION && bit != STX_DERRAPANDO) || (estadosExtra & bit)) return;
    estadosExtra |= bit;
    if (!sonido || dueno == nullptr) return;
    if (bit == STX_DERRAPANDO) {
        sonidoDerrape = sonidos->ReproduceSostenido(codigos[SND_DERRAPE], dueno->GetPosicion(), dueno->GetEscenario(),
                                                    VOLUMEN_DERRAPE);
        sonidoDerrapeActivo = true;
        return;
    }
    if (ruido == nullptr)
        ruido = sonidos->EmiteRuido(codigos[SND_LOGICO], dueno->GetPosicion(), dueno->GetPoligono(), dueno);
    const bool torreta = bit == STX_GIRATORRETA;
    int32_t& m = torreta ? sonidoTorreta : sonidoCanion;
    m = sonidos->ReproduceSostenido(codigos[torreta ? SND_GIRATORRETA : SND_INCLINACANION], dueno->GetPosicion(),
                                    dueno->GetEscenario(), VOLUMEN_TORRETA);
    (torreta ? sonidoTorretaActivo : sonidoCanionActivo) = true;
}

void GestorEstadosVehiculo::DesactivaEstadoExtra(uint32_t bit)
{
    if (bit == STX_DERRAPANDO) {
        estadosExtra &= ~bit;
        if (sonidoDerrape != 0) sonidos->ParaSostenido(sonidoDerrape);
        sonidoDerrape = 0;
        sonidoDerrapeActivo = false;
        return;
    }
    if ((bit != STX_GIRATORRETA && bit != STX_INCLINACANION) || !(estadosExtra & bit)) return;
    estadosExtra &= ~bit;
    const bool torreta = bit == STX_GIRATORRETA;
    if (!sonidoPrincipalActivo && !(torreta ? sonidoCanionActivo : sonidoTorretaActivo)) TerminaRuidoPropio();
    int32_t& m = torreta ? sonidoTorreta : sonidoCanion;
    if (m != 0) sonidos->ParaSostenido(m);
    m = 0;
    (torreta ? sonidoTorretaActivo : sonidoCanionActivo) = false;
}

// ---- Every tick -------------------------------------------------------------------------------------------

void GestorEstadosVehiculo::TickMovimiento(int32_t sonidoEstado, int32_t parametro)
{
    if (deslizando) {
        AvanzaDeslizamiento();
        if (!deslizando) {
            DetieneSonidoEstado();
            ReproduceSonidoEstado(codigos[sonidoEstado], true);
            factorFrecuencia = parametro < 0 ? 1.0f : parametros[parametro];
        }
        AplicaFrecuencia(factorFrecuencia);
        return;
    }
    if (!controlDinamicoFrecuencia || parametro < 0) return;
    // The rate follows the vehicle's speed over its gear's; nobody driving, the gear speed is 0.
    Motor* m = dueno != nullptr ? dueno->GetMotor() : nullptr;
    const float marcha = m != nullptr ? std::fabs(m->GetVelocidad()) : 0.0f;
    float r = marcha > 0.0f ? std::fabs(m->GetModuloVelocidad()) / marcha : 0.0f;
    if (r > 1.0f) r = 1.0f;
    frecuenciaDinamica = factorFrecuencia * (1.0f - (1.0f - r) * factorFrecuenciaDinamica);
    if (frecuenciaDinamica < PISO_FRECUENCIA_DINAMICA * factorFrecuencia)
        frecuenciaDinamica = PISO_FRECUENCIA_DINAMICA * factorFrecuencia;
    AplicaFrecuencia(frecuenciaDinamica);
}

void GestorEstadosVehiculo::Actualiza()
{
    if (reanudar) ReanudaSonidos();
    switch (estado) {
    case ST_ARRANCANDO:
        if (IsSonidoPrincipalTerminado()) {
            DetieneSonidoEstado();
            ReproduceSonidoEstado(codigos[SND_RALENTI], true);
            SetEstado(ST_RALENTI);
            factorFrecuencia = 1.0f;
            deslizando = false;
        }
        break;
    case ST_RALENTI:
        if (deslizando) TickMovimiento(SND_RALENTI, -1);
        break;
    case ST_MOVIENDOSE: TickMovimiento(SND_MOVIENDOSE, FREQ_MOV); break;
    case ST_MOVIENDOSE_RAPIDO: TickMovimiento(SND_MOVIENDOSE_RAPIDO, FREQ_MOV_RAP); break;
    case ST_MOVIENDOSE_SUPER_RAPIDO: TickMovimiento(SND_MOVIENDOSE_SUPER_RAPIDO, FREQ_MOV_SRAP); break;
    case ST_APAGANDO:
        if (deslizando) {
            AvanzaDeslizamiento();
            if (!deslizando) {
                DetieneSonidoEstado();
                ReproduceSonidoEstado(codigos[SND_APAGANDO], false);
                factorFrecuencia = 1.0f;
            }
            AplicaFrecuencia(factorFrecuencia);
        } else if (IsSonidoPrincipalTerminado()) {
            DetieneSonidoEstado();
            SetEstado(ST_INACTIVO);
        }
        break;
    case ST_INFLANDO:
        if (IsSonidoPrincipalTerminado()) {
            DetieneSonidoEstado();
            SetEstado(ST_RALENTI);
        }
        break;
    case ST_DESINFLANDO:
        if (IsSonidoPrincipalTerminado()) {
            DetieneSonidoEstado();
            SetEstado(ST_INACTIVO);
        }
        break;
    case ST_PINCHANDO:
        if (IsSonidoPrincipalTerminado()) {
            DetieneSonidoEstado();
            ReproduceSonidoEstado(codigos[SND_DESINFLAR], false);
            SetEstado(ST_DESINFLANDO);
        }
        break;
    default: break;
    }
    if (dueno == nullptr) return;
    const Vector3D& p = dueno->GetPosicion();
    const int32_t escena = dueno->GetEscenario();
    if (sonidoPrincipal != 0) sonidos->Mueve(sonidoPrincipal, p, escena, VOLUMEN_MOTOR);
    if (sonidoTorreta != 0) sonidos->Mueve(sonidoTorreta, p, escena, VOLUMEN_TORRETA);
    if (sonidoCanion != 0) sonidos->Mueve(sonidoCanion, p, escena, VOLUMEN_TORRETA);
    if (sonidoDerrape != 0) sonidos->Mueve(sonidoDerrape, p, escena, VOLUMEN_DERRAPE);
    if (ruido != nullptr) sonidos->MueveRuido(ruido, p, dueno->GetPoligono());
}

void GestorEstadosVehiculo::ReanudaSonidos()
{
    reanudar = false;
    const int32_t sostenidos[] = {
        -1, -1, SND_RALENTI, SND_MOVIENDOSE, SND_MOVIENDOSE_RAPIDO, SND_MOVIENDOSE_SUPER_RAPIDO};
    // While a slide runs the sound heard is the one of the state it came from: idle or moving.
    if (estado >= ST_RALENTI && estado <= ST_MOVIENDOSE_SUPER_RAPIDO) {
        int32_t s = sostenidos[estado];
        if (deslizando && origenDeslizamiento == 2) s = SND_RALENTI;
        ReproduceSonidoEstado(codigos[s], true);
        AplicaFrecuencia(factorFrecuencia);
    }
    const uint32_t extras = estadosExtra;
    estadosExtra = 0;
    for (uint32_t bit : {STX_GIRATORRETA, STX_INCLINACANION, STX_DERRAPANDO})
        if (extras & bit) ActivaEstadoExtra(bit);
}

// ---- Save block --------------------------------------------------------------------------------------------

int32_t GestorEstadosVehiculo::Graba(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Bicho* propio = dueno;
        Reinicia();
        dueno = propio;
    }
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0) return 1;
    if (!configurado) return 0;
    auto falla = [this] {
        configurado = false;
        return 1;
    };
    if (GrabaCargaValor(direccion, &estado, flujo) || GrabaCargaValor(direccion, &origenDeslizamiento, flujo) ||
        GrabaCargaValor(direccion, &estadosExtra, flujo) || GrabaCargaValor(direccion, &tipoVehiculo, flujo))
        return falla();
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0) return falla();
    // The sounds that were playing; their handles are not kept (a loaded game starts them again).
    bool activos[5] = {sonidoPrincipalSostenido, sonidoPrincipalActivo, sonidoTorretaActivo, sonidoDerrapeActivo,
                       sonidoCanionActivo};
    for (bool& a : activos)
        if (GrabaCargaValor(direccion, &a, flujo) != 0) return falla();
    if (GrabaCargaIndiceRuido(direccion, &ruido, flujo) != 0) return falla();
    for (uint32_t& c : codigos)
        if (GrabaCargaValor(direccion, &c, flujo) != 0) return falla();
    for (float& p : parametros)
        if (GrabaCargaValor(direccion, &p, flujo) != 0) return falla();
    if (GrabaCargaValor(direccion, &factorFrecuencia, flujo) ||
        GrabaCargaValor(direccion, &frecuenciaObjetivo, flujo) ||
        GrabaCargaValor(direccion, &pasoDeslizamiento, flujo) || GrabaCargaValor(direccion, &deslizando, flujo) ||
        GrabaCargaValor(direccion, &frecuenciaDinamica, flujo) ||
        GrabaCargaValor(direccion, &factorFrecuenciaDinamica, flujo))
        return falla();
    for (int32_t& h : historia)
        if (GrabaCargaValor(direccion, &h, flujo) != 0) return falla();
    if (GrabaCargaValor(direccion, &indiceHistoria, flujo) || GrabaCargaValor(direccion, &numHistoria, flujo) ||
        GrabaCargaValor(direccion, &sonidoInicial, flujo) || GrabaCargaValor(direccion, &sonido, flujo) ||
        GrabaCargaValor(direccion, &controlDinamicoFrecuencia, flujo))
        return falla();
    if (direccion == CARGA) {
        auto estadoValido = [](int32_t e) { return e >= ST_INACTIVO && e <= ST_PINCHANDO; };
        bool valido = estadoValido(estado) && origenDeslizamiento >= 0 && origenDeslizamiento <= 4 &&
                      (estadosExtra & ~(STX_GIRATORRETA | STX_INCLINACANION | STX_DERRAPANDO)) == 0 &&
                      tipoVehiculo >= VEH_WILLIS && tipoVehiculo <= VEH_LANCHA_MOTORA && indiceHistoria >= 0 &&
                      indiceHistoria < NUM_HISTORIA_ESTADOS && numHistoria >= 1 && numHistoria <= NUM_HISTORIA_ESTADOS;
        for (int32_t h : historia) valido = valido && estadoValido(h);
        if (!valido) return falla();
        sonidoPrincipalSostenido = activos[0];
        // Started again, with new handles, on the first tick.
        sonidoPrincipalActivo = sonidoTorretaActivo = sonidoDerrapeActivo = sonidoCanionActivo = false;
        reanudar = true;
    }
    return 0;
}
