// The options in memory: life cycle, storage in OUTPUT, setters and getters, mission positions.
#include "data/Configuracion.h"

#include "base/CompararTextos.h"

#include "data/EscritorDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCargaFichero.h"
#include "data/NodoDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

Configuracion* g_Configuracion = nullptr;

namespace {

Configuracion::AvisoPintarSonidos g_AvisoPintarSonidos = nullptr;

// Copies a text into a fixed buffer, cut and NUL-terminated.
template <size_t N>
void CopiaNombre(char (&destino)[N], const char* origen)
{
    std::snprintf(destino, N, "%s", origen ? origen : "");
}

constexpr int32_t kAnchos[Configuracion::kNumModosVideo] = {640, 800, 1024, 1280};
constexpr int32_t kAltos[Configuracion::kNumModosVideo] = {480, 600, 768, 1024};

struct PresetCalidad {
    uint32_t nombre;
    bool efectosAtmosfericos, zoomGuai, caras3D, frameadoAdaptativo;
};

constexpr uint32_t Identificador(const char (&n)[5])
{
    return uint32_t(uint8_t(n[0])) << 24 | uint32_t(uint8_t(n[1])) << 16 | uint32_t(uint8_t(n[2])) << 8 |
           uint32_t(uint8_t(n[3]));
}

constexpr PresetCalidad kPresets[3] = {
    {Identificador("PBAJ"), false, false, false, false},
    {Identificador("PMED"), false, false, true, false},
    {Identificador("PALT"), true, true, true, false},
};

}  // namespace

Configuracion::Configuracion() { PonDefectos(); }

Configuracion::~Configuracion() { Libera(); }

void Configuracion::PonDefectos()
{
    efectosAtmosfericos = zoomGuai = caras3D = frameadoAdaptativo = true;
    nivel = 2;
    quitaPintadoBichosAdaptativo = false;

    volcado = bichosDespiertos = aliadosControlados = resumenBichos = todoEnCargaPartida = false;
    limitarItemDebug = false;
    CopiaNombre(limitarAItem, "-");
    bichosAdicionales.clear();
    probandoRedEnUnSoloOrdenata = usarComprobacionCRC = comprobarVersionDatos = false;

    musicaJuego = qualitySound = true;
    sonidoDesactivado = false;
    volMusicaJuego = volEfectosJuego = volGeneral = volAllied = volBriefing = 1.0f;

    yuvDescomprimido = true;
    tooltip = mensajeMomentaneo = infoVueltaProgramaEnRolling = false;
    pintarSonidos = true;
    especial = avisaLimiteMascarasSobrepasado = false;
    circulosSeleccion = invulnerableInvisible = cargaDinamica = true;
    cargaDinamicaEscenarios3D = 0;
    bichosFijaEscenarios3DEnMem = true;
    gestionDinamicaVolsComp = false;
    generarTodosVolsCompCamara = true;
    cargaDinamicaMasksVol = false;
    camaraVisor = true;
    noVioletas = false;
    cache = compresionAnimaciones = true;
    eliminaMaterialesRedundantes = false;
    permiteVistasAlemanes = true;
    margenesUnlock = false;
    zoomOutAtajoEscenarios = 2;
    iniciarEnFullScreen = true;
    tipoCPU = CLASE_CPU_ANTIGUA;
    rollingEnVentana = true;
    numEntradasCache = 50;
    megaCache = 1250;
    modoVideo = 0;
    numRollingInicialEnDemo = 0;
    hayEscritorioFormatoLibre = false;
    std::fill(std::begin(escritorioFormatoLibre), std::end(escritorioFormatoLibre), 0);
    rollingDemo.clear();
    posicionesMision.clear();
}

int Configuracion::Inicializa()
{
    Libera();
    PonDefectos();
    if (Lee() != 0) {
        // A missing or unreadable file: store the defaults and read them back. When even that
        // fails, the defaults stay in memory and the game goes on with them. A file that is there
        // but could not be read is kept beside first; one that cannot be kept is never written
        // over while the program runs.
        protegida = g_SistemaFicheros != nullptr &&
                    !GuardaCopiaIlegible(*g_SistemaFicheros, kRuta, "it could not be read as an options file");
        if (!protegida) {
            Graba();
            Lee();
        }
    }
    cambiada = false;
    inicializada = true;
    return 0;
}

int Configuracion::Lee()
{
    if (!g_GestorFicherosDatos) return 1;
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(kRuta, nullptr);
    if (!fichero) return 1;
    if (NodoDatos* raiz = fichero->GetRaiz()) LeeDe(*raiz);
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return 0;
}

int Configuracion::Graba()
{
    EscritorDatos escritor;
    escritor.Inicia();
    EscribeEn(escritor);
    const char* texto = escritor.GetTexto();
    const int32_t largo = int32_t(escritor.GetLongitud());

    bool escrito = false;
    if (g_SistemaFicheros && !protegida) {
        // The OUTPUT folder may not be there yet on a fresh install.
        char carpeta[SistemaFicheros::LONGITUD_RUTA + 1];
        g_SistemaFicheros->GetRutaCompleta("OUTPUT\\", carpeta, sizeof(carpeta));
        if (g_SistemaFicheros->GetAtributos("OUTPUT") == plataforma::ATR_NO_EXISTE) plataforma::CreaCarpeta(carpeta);
        g_SistemaFicheros->QuitaSoloLectura(kRuta);
        Fichero* fichero = g_SistemaFicheros->Abre(kRuta, MODO_ESCRITURA);
        // A stream from a pack takes no bytes, so the count tells a real write.
        escrito = fichero && fichero->Escribe(texto, largo) == largo;
        g_SistemaFicheros->CierraFichero(fichero);
    }
    if (!escrito) {
        plataforma::SalidaDepuracion("No puedo escribir el fichero de opciones OUTPUT\\BRDL2.CFG; "
                                     "las opciones siguen en memoria\n");
        return 1;
    }
    cambiada = false;
    return 0;
}

void Configuracion::Libera()
{
    if (inicializada && cambiada) Graba();
    rollingDemo.clear();
    posicionesMision.clear();
    bichosAdicionales.clear();
    inicializada = false;
}

// --- video mode and detail level -------------------------------------------------------------

void Configuracion::SetModoVideo(int32_t modo)
{
    modoVideo = std::clamp(modo, 0, kNumModosVideo - 1);
    cambiada = true;
    Graba();
}

int32_t Configuracion::GetAnchoModo(int32_t modo) { return modo >= 0 && modo < kNumModosVideo ? kAnchos[modo] : 640; }

int32_t Configuracion::GetAltoModo(int32_t modo) { return modo >= 0 && modo < kNumModosVideo ? kAltos[modo] : 480; }

void Configuracion::GetResolucion(int32_t resolucion[2]) const
{
    resolucion[0] = GetAnchoPantalla();
    resolucion[1] = GetAltoPantalla();
}

void Configuracion::SetNivelCalidad(int32_t n)
{
    if (n < 0 || n > 2) return;
    nivel = n;
    efectosAtmosfericos = kPresets[n].efectosAtmosfericos;
    zoomGuai = kPresets[n].zoomGuai;
    caras3D = kPresets[n].caras3D;
    frameadoAdaptativo = kPresets[n].frameadoAdaptativo;
    cambiada = true;
}

uint32_t Configuracion::GetNivelCalidad(int32_t n) { return n >= 0 && n <= 2 ? kPresets[n].nombre : 0; }

// --- other setters and getters ---------------------------------------------------------------

void Configuracion::SetZoomAtajoEscenarios(int32_t valor)
{
    if (valor == zoomOutAtajoEscenarios) return;
    zoomOutAtajoEscenarios = valor;
    cambiada = true;
}

void Configuracion::SetPintarSonidos(bool pintar)
{
    pintarSonidos = pintar;
    cambiada = true;
    if (pintar && g_AvisoPintarSonidos) g_AvisoPintarSonidos();
}

void Configuracion::PonAvisoPintarSonidos(AvisoPintarSonidos aviso) { g_AvisoPintarSonidos = aviso; }

bool Configuracion::GetEscritorioFormatoLibre(int32_t valores[4]) const
{
    std::copy(std::begin(escritorioFormatoLibre), std::end(escritorioFormatoLibre), valores);
    return hayEscritorioFormatoLibre;
}

float Configuracion::GetVolumen(const char* nombre) const
{
    if (!nombre) return volAllied;
    if (IgualesSinMayusculas(nombre, "VOL_MUSICA")) return volMusicaJuego;
    if (IgualesSinMayusculas(nombre, "VOL_EFECTOS")) return volEfectosJuego;
    if (IgualesSinMayusculas(nombre, "VOL_GENERAL")) return volGeneral;
    if (IgualesSinMayusculas(nombre, "VOL_BRIEFING")) return volBriefing;
    return volAllied;
}

int32_t Configuracion::GetRollingActual() const
{
    if (rollingDemo.empty()) return -1;
    // A negative start would index before the list: it starts at the first recording instead.
    const bool dentro = numRollingInicialEnDemo >= 0 && numRollingInicialEnDemo < int32_t(rollingDemo.size());
    return dentro ? numRollingInicialEnDemo : 0;
}

int32_t Configuracion::ClaseDeTipoCPU(int32_t valorFichero, int32_t claseActual)
{
    switch (valorFichero) {
    case 0:
    case 3: return CLASE_CPU_ANTIGUA;
    case 1: return CLASE_CPU_QUINTA;
    case 2: return CLASE_CPU_SEXTA;
    case 4: return CLASE_CPU_SUPERIOR;
    default: return claseActual;
    }
}

int32_t Configuracion::TipoCPUDeClase(int32_t clase)
{
    switch (clase) {
    case CLASE_CPU_QUINTA: return 1;
    case CLASE_CPU_SEXTA: return 2;
    case CLASE_CPU_SUPERIOR: return 4;
    default: return 0;
    }
}

// --- mission positions -----------------------------------------------------------------------

PosicionMision* Configuracion::BuscaMisionEditable(const char* nombre)
{
    if (!nombre) return nullptr;
    for (PosicionMision& p : posicionesMision) {
        if (IgualesSinMayusculas(p.mision, nombre)) return &p;
    }
    return nullptr;
}

const PosicionMision* Configuracion::BuscaMision(const char* nombre) const
{
    return const_cast<Configuracion*>(this)->BuscaMisionEditable(nombre);
}

PosicionMision& Configuracion::MisionParaCambiar(const char* nombre)
{
    if (PosicionMision* p = BuscaMisionEditable(nombre)) return *p;
    PosicionMision nueva;
    CopiaNombre(nueva.mision, nombre);
    posicionesMision.push_back(nueva);
    return posicionesMision.back();
}

int32_t Configuracion::GetMisionLinea(const char* nombre) const
{
    const PosicionMision* p = BuscaMision(nombre);
    return p ? p->linea : 0;
}

void Configuracion::SetMisionLinea(const char* nombre, int32_t linea)
{
    if (!nombre || !*nombre) return;  // an entry without a name could never be found or read back
    MisionParaCambiar(nombre).linea = linea;
    cambiada = true;
}

void Configuracion::GrabaPosicionMision(const char* nombre, const DatosVisor& visor)
{
    if (!nombre || !*nombre) return;
    PosicionMision& p = MisionParaCambiar(nombre);
    CopiaNombre(p.escenario, visor.escenario);
    p.x = visor.x;
    p.y = visor.y;
    p.z = visor.z;
    p.camara = visor.camara;
    p.angulo = float(double(visor.anguloBinario) * (360.0 / 4294967296.0));
    p.zoom = visor.zoom;
    p.tienePosicion = true;
    cambiada = true;
}

const char* Configuracion::GetMisionEscenario(const char* nombre) const
{
    const PosicionMision* p = BuscaMision(nombre);
    return p && p->tienePosicion ? p->escenario : nullptr;
}

void Configuracion::GetMisionPosicion(const char* nombre, float posicion[3]) const
{
    const PosicionMision* p = BuscaMision(nombre);
    const bool hay = p && p->tienePosicion;
    posicion[0] = hay ? p->x : 0.0f;
    posicion[1] = hay ? p->y : 0.0f;
    posicion[2] = hay ? p->z : 0.0f;
}

int32_t Configuracion::GetMisionCamara(const char* nombre) const
{
    const PosicionMision* p = BuscaMision(nombre);
    return p && p->tienePosicion ? p->camara : 0;
}

float Configuracion::GetMisionAngulo(const char* nombre) const
{
    const PosicionMision* p = BuscaMision(nombre);
    return p && p->tienePosicion ? p->angulo : 0.0f;
}

float Configuracion::GetMisionZoom(const char* nombre) const
{
    const PosicionMision* p = BuscaMision(nombre);
    return p && p->tienePosicion ? p->zoom : 0.0f;
}
