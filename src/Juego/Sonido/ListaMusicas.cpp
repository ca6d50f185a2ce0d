#include "Juego/Sonido/ListaMusicas.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Juego/Sonido/ServiciosAudio.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSndFis.h"

namespace {

const PistaMusica PISTAS_FIJAS[2] = {{"M_DEFECT.WAV", "DEFECTO"}, {"TUT00517.wav", "ACUCHILLAR"}};

bool MusicaActiva() { return g_Configuracion != nullptr && g_Configuracion->musicaJuego; }
float VolumenMusica() { return g_Configuracion != nullptr ? g_Configuracion->volMusicaJuego : 0.0f; }

void Texto(const NodoDatos* n, char* destino, int32_t capacidad)
{
    destino[0] = '\0';
    if (n != nullptr) n->ValorCadena(destino, capacidad);
    destino[capacidad - 1] = '\0';
}

// A track's file name, whole. One longer than the table's field is refused with a message rather
// than cut into another name: the track keeps an empty file name and, like a missing file, plays
// nothing.
void FicheroPista(const NodoDatos* n, int32_t entrada, PistaMusica& p)
{
    constexpr size_t maximo = sizeof PistaMusica::fichero - 1;
    char leido[maximo + 2] = {};
    Texto(n, leido, int32_t(sizeof leido));
    if (std::strlen(leido) <= maximo) {
        std::memcpy(p.fichero, leido, maximo + 1);
        p.fichero[maximo] = '\0';
        return;
    }
    const char* entero = n->ValorTexto();
    const std::string aviso = "music list: entry " + std::to_string(entrada) + ": the file name \"" +
                              (entero != nullptr ? std::string(entero) : std::string(leido) + "...") +
                              "\" is longer than " + std::to_string(maximo) + " characters; refused\n";
    plataforma::SalidaDepuracion(aviso.c_str());
    p.fichero[0] = '\0';
}

}  // namespace

int32_t ListaMusicas::Inicializa(const NodoDatos* nodo)
{
    if (valida) Libera();
    Reinicia();
    const NodoDatos* musicas = nodo != nullptr ? nodo->GetHijo("MUSICAS") : nullptr;
    const int32_t n = musicas != nullptr ? musicas->GetNumHijos() : 0;
    pistas.assign(PISTAS_FIJAS, PISTAS_FIJAS + 2);
    pistas.reserve(size_t(n) + 2);
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* h = musicas->GetHijoIndice(i);
        PistaMusica p;
        FicheroPista(h != nullptr ? h->GetHijoIndice(0) : nullptr, i, p);
        Texto(h != nullptr ? h->GetHijoIndice(1) : nullptr, p.nombre, sizeof p.nombre);
        pistas.push_back(p);
    }
    int32_t defecto = 0;
    if (nodo != nullptr) {
        char nombre[32] = {};
        nodo->GetCadena("MUSICA_POR_DEFECTO", nombre, sizeof nombre, "");
        defecto = BuscaPista(nombre);
        if (defecto < 0) {
            pistas.clear();
            return 1;
        }
    }
    ServiciosAudio& s = GetServiciosAudio();
    const int32_t numEscenarios = s.GetNumEscenarios();
    pistasEscenario.assign(size_t(numEscenarios > 0 ? numEscenarios : 0), -1);
    for (int32_t i = 0; i < numEscenarios; ++i) {
        const char* m = s.GetMusicaEscenario(i);
        pistasEscenario[size_t(i)] = m == nullptr || m[0] == '\0' ? defecto : BuscaPista(m);
    }
    valida = 1;
    estado = PARADA;
    return 0;
}

void ListaMusicas::Libera()
{
    pistas.clear();
    pistasEscenario.clear();
    valida = 0;
}

int32_t ListaMusicas::Reinicia()
{
    ReiniciaRanuras();
    temporalEnCurso = 0;
    volverAEscenario = 0;
    numeroTemporal = -1;
    return 0;
}

void ListaMusicas::ReiniciaRanuras()
{
    actual = RanuraMusica();
    guardada = RanuraMusica();
}

int32_t ListaMusicas::GetPistaEscenario(int32_t escenario) const
{
    return escenario >= 0 && size_t(escenario) < pistasEscenario.size() ? pistasEscenario[size_t(escenario)] : -1;
}

int32_t ListaMusicas::BuscaPista(const char* nombre) const
{
    if (nombre == nullptr) return -1;
    for (size_t i = 0; i < pistas.size(); ++i)
        if (IgualesSinMayusculas(pistas[i].nombre, nombre)) return int32_t(i);
    return -1;
}

const PistaMusica* ListaMusicas::GetPista(int32_t indice) const
{
    return indice >= 0 && size_t(indice) < pistas.size() ? &pistas[size_t(indice)] : nullptr;
}

// ---- Slots ----------------------------------------------------------------------------------

bool ListaMusicas::IniciaRanura(RanuraMusica& r)
{
    if (!MusicaActiva()) return true;
    const PistaMusica* p = GetPista(r.pista);
    GestorSndFis* gestor = GetGestorSndFisMundo();
    r.sonido = 0;
    if (p != nullptr) {
        if (r.guardado)
            r.sonido = gestor != nullptr ? gestor->CreaSonido(p->fichero, VolumenMusica()) : 0;
        else
            r.sonido = int32_t(ReproduceSonidoMusica(p->fichero, VolumenMusica()));
    }
    if (r.sonido != 0) return true;
    r = RanuraMusica();
    estado = DESACTIVADA;
    return false;
}

void ListaMusicas::ParaRanura(RanuraMusica& r)
{
    if (r.sonido == 0) return;
    if (r.guardado) {
        if (GestorSndFis* g = GetGestorSndFisMundo()) g->PararSonido(r.sonido);
    } else {
        ::PararSonido(uint32_t(r.sonido));
    }
    r.sonido = 0;
}

void ListaMusicas::ParaRanuras()
{
    ParaRanura(actual);
    ParaRanura(guardada);
}

void ListaMusicas::ParaGuardada()
{
    ParaRanura(guardada);
    guardada = RanuraMusica();
}

void ListaMusicas::PausaRanura(RanuraMusica& r)
{
    GestorSndFis* g = GetGestorSndFisMundo();
    if (r.guardado && r.sonido != 0 && g != nullptr) g->PausaNombrado(r.sonido);
}

void ListaMusicas::ReanudaRanura(RanuraMusica& r)
{
    GestorSndFis* g = GetGestorSndFisMundo();
    if (r.guardado && r.sonido != 0 && g != nullptr) g->ReanudaNombrado(r.sonido);
}

void ListaMusicas::SetVolumenRanura(RanuraMusica& r, float volumen)
{
    GestorSndFis* g = GetGestorSndFisMundo();
    if (r.guardado && r.sonido != 0 && g != nullptr) g->SetVolumenNombrado(r.sonido, volumen);
}

bool ListaMusicas::IsRanuraActiva(const RanuraMusica& r) const
{
    if (r.sonido == 0) return false;
    if (!r.guardado) return IsSonidoActivo(uint32_t(r.sonido));
    GestorSndFis* g = GetGestorSndFisMundo();
    return g != nullptr && g->IsSonidoNombradoActivo(r.sonido);
}

void ListaMusicas::GuardaActual()
{
    guardada = actual;
    PausaRanura(guardada);
    actual = RanuraMusica();
}

void ListaMusicas::RestauraGuardada()
{
    ParaRanura(actual);
    actual = guardada;
    ReanudaRanura(actual);
    guardada = RanuraMusica();
}

void ListaMusicas::RestauraYActiva()
{
    if (estado != TEMPORAL) return;
    if (guardada.pista != -1) RestauraGuardada();
    estado = ESCENARIO;
}

int32_t ListaMusicas::SiguienteNumero()
{
    contadorTemporal = contadorTemporal == INT32_MAX ? 0 : contadorTemporal + 1;
    return contadorTemporal;
}

// A track of -1 leaves the slot empty and silent; any other track starts (when the music is on).
void ListaMusicas::IniciaPista(int32_t pista, bool guardadoNuevo)
{
    ParaRanura(actual);
    actual.pista = pista;
    actual.guardado = guardadoNuevo ? 1 : 0;
    actual.sonido = 0;
    if (pista != -1) IniciaRanura(actual);
}

void ListaMusicas::ReproducePorNombre(const char* nombre, bool guardadoNuevo)
{
    IniciaPista(BuscaPista(nombre), guardadoNuevo);
}

// ---- Per tick and the states ----------------------------------------------------------------

void ListaMusicas::ActualizaPista()
{
    if (GetServiciosAudio().IsCargando()) return;
    if (estado == ESCENARIO)
        ActualizaEscenario();
    else if (estado == TEMPORAL)
        ActualizaTemporal();
}

void ListaMusicas::ActualizaEscenario()
{
    const int32_t escenario = GetServiciosAudio().GetEscenarioActivo();
    if (escenario < 0) return;
    const int32_t pista = GetPistaEscenario(escenario);
    if (pista == actual.pista) return;
    IniciaPista(pista, true);
}

void ListaMusicas::ActualizaTemporal()
{
    // A kept override loops until it is replaced or ended; a plain one ends by itself.
    if (actual.guardado || IsRanuraActiva(actual)) return;
    if (guardada.pista != -1) RestauraGuardada();
    if (volverAEscenario) estado = ESCENARIO;
    temporalEnCurso = 0;
    volverAEscenario = 0;
    numeroTemporal = -1;
}

void ListaMusicas::Para()
{
    if (estado != ESCENARIO && estado != TEMPORAL) return;
    ParaRanuras();
    estado = PARADA;
}

void ListaMusicas::Suspende()
{
    if (estado == DESACTIVADA) return;
    ParaRanuras();
    estado = SUSPENDIDA;
}

void ListaMusicas::Reanuda()
{
    if (estado != SUSPENDIDA) return;
    ReiniciaRanuras();
    estado = PARADA;
}

void ListaMusicas::Activa()
{
    if (estado != PARADA) return;
    ReiniciaRanuras();
    estado = ESCENARIO;
}

void ListaMusicas::Restablece(bool iniciar)
{
    if (estado != ESCENARIO && estado != TEMPORAL) return;
    if (!iniciar) {
        ParaRanuras();
        return;
    }
    if (actual.pista != -1 && actual.sonido == 0) IniciaRanura(actual);
    if (guardada.pista != -1 && guardada.sonido == 0 && IniciaRanura(guardada)) PausaRanura(guardada);
}

void ListaMusicas::SetVolumen(float volumen)
{
    SetVolumenRanura(actual, volumen);
    SetVolumenRanura(guardada, volumen);
}

void ListaMusicas::Reproduce(const char* nombre)
{
    if (estado == ESCENARIO) {
        volverAEscenario = 1;
        numeroTemporal = -1;
        estado = TEMPORAL;
        ReproducePorNombre(nombre, true);
    } else if (estado == TEMPORAL) {
        ReproducePorNombre(nombre, true);
        ParaGuardada();
        temporalEnCurso = 0;
        volverAEscenario = 0;
        numeroTemporal = -1;
    }
}

int32_t ListaMusicas::ReproduceTemporal(const char* nombre, bool guardadoNuevo)
{
    if (estado == ESCENARIO) {
        GuardaActual();
        volverAEscenario = 1;
        estado = TEMPORAL;
    } else if (estado == TEMPORAL) {
        if (!temporalEnCurso) GuardaActual();
    } else {
        return -1;
    }
    temporalEnCurso = 1;
    ReproducePorNombre(nombre, guardadoNuevo);
    numeroTemporal = SiguienteNumero();
    return numeroTemporal;
}

void ListaMusicas::TerminaTemporal(int32_t numero)
{
    if (estado != TEMPORAL || numero == -1 || numero != numeroTemporal) return;
    if (guardada.pista != -1)
        RestauraGuardada();
    else
        ParaRanura(actual);
    if (volverAEscenario) estado = ESCENARIO;
    temporalEnCurso = 0;
    volverAEscenario = 0;
    numeroTemporal = -1;
}

EstadoListaMusicas ListaMusicas::GetEstadoGuardado() const
{
    const int32_t guardado = estado == SUSPENDIDA ? int32_t(PARADA) : estado;
    return {valida, actual, guardada, guardado, numeroTemporal, temporalEnCurso, volverAEscenario, contadorTemporal};
}

int32_t ListaMusicas::SetEstadoGuardado(const EstadoListaMusicas& e)
{
    const auto pistaValida = [this](int32_t p) { return p >= -1 && p < GetNumPistas(); };
    if (e.estado < DESACTIVADA || e.estado > TEMPORAL || !pistaValida(e.actual.pista) || !pistaValida(e.guardada.pista))
        return 1;
    valida = e.valida;
    actual = e.actual;
    guardada = e.guardada;
    estado = e.estado;
    numeroTemporal = e.numeroTemporal;
    temporalEnCurso = e.temporalEnCurso;
    volverAEscenario = e.volverAEscenario;
    contadorTemporal = e.contadorTemporal;
    return 0;
}
