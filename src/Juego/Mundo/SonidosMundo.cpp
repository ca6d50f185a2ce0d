// The world's sound and noise forwarders.
#include "Juego/Bichos/SonidosMundo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "sound/GestorSndFis.h"

namespace {

CaraSonidoFisico* g_cara = nullptr;
OyenteSonidosBicho g_oyente = nullptr;

constexpr int32_t SIN_ESCENARIO = -1;
constexpr int32_t GRUPO_0 = 0;

GestorRuidos* Ruidos() { return g_Mundo ? g_Mundo->Gestores().GetGestorRuidos().get() : nullptr; }

// Calls `f` with the face and the world's manager when both exist; else answers `nada`.
template <class R, class F>
R ConSonido(R nada, F f)
{
    if (!g_cara || !g_Mundo || !g_Mundo->Gestores().GetGestorSndFis()) return nada;
    return f(*g_cara, g_Mundo->Gestores().GetGestorSndFis().get());
}

template <class F>
void ConSonido(F f)
{
    if (g_cara && g_Mundo && g_Mundo->Gestores().GetGestorSndFis())
        f(*g_cara, g_Mundo->Gestores().GetGestorSndFis().get());
}

int32_t EscenarioDe(const PoligonoMapa* poligono) { return g_Mundo ? g_Mundo->GetEscenarioDePoligono(poligono) : -1; }

}  // namespace

void PonCaraSonidoFisico(CaraSonidoFisico* cara) { g_cara = cara; }
CaraSonidoFisico* GetCaraSonidoFisico() { return g_cara; }
void PonOyenteSonidosBicho(OyenteSonidosBicho oyente) { g_oyente = oyente; }

// ---- Noise events ---------------------------------------------------------------------------------

bool EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho)
{
    GestorRuidos* g = Ruidos();
    const bool hecho = g && g->Emite(codigo, posicion, poligono, bicho);
    if (hecho && g_oyente && bicho) g_oyente(bicho, SonidoBicho::RUIDO, codigo);
    return hecho;
}

Ruido* EmiteRuidoBicho(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho)
{
    GestorRuidos* g = Ruidos();
    Ruido* ruido = g ? g->EmiteConFuente(codigo, posicion, poligono, bicho) : nullptr;
    if (ruido && g_oyente && bicho) g_oyente(bicho, SonidoBicho::RUIDO, codigo);
    return ruido;
}

bool TerminaRuido(Ruido* ruido)
{
    GestorRuidos* g = Ruidos();
    return ruido && g && g->Termina(ruido);
}

float GetRadioRuido(uint32_t codigo) { return GestorRuidos::GetRadio(codigo); }

void MueveRuido(Ruido* ruido, const Vector3D& posicion, PoligonoMapa* poligono)
{
    if (!ruido) return;
    ruido->posicion = posicion;
    ruido->poligono = poligono;
}

bool EmiteRuidoConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                       int32_t duracion)
{
    GestorRuidos* g = Ruidos();
    return g && g->EmiteConTipo(tipo, radio, posicion, poligono, bicho, duracion);
}

Ruido* CreaRuidoConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho)
{
    GestorRuidos* g = Ruidos();
    return g ? g->CreaConTipo(tipo, radio, posicion, poligono, bicho) : nullptr;
}

// ---- Physical sounds ------------------------------------------------------------------------------

uint32_t ReproduceSonidoNombrado(uint32_t codigo, const Vector3D& posicion, int32_t escenario, const char* nombre,
                                 float volumen)
{
    return ReproduceSonido(codigo, posicion, escenario, GRUPO_0, nombre, volumen);
}

uint32_t ReproduceVoz(const Bicho* bicho, uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                      const char* nombre, float volumen)
{
    if (g_oyente && bicho) g_oyente(bicho, SonidoBicho::VOZ, codigo);
    return ReproduceSonidoNombrado(codigo, posicion, escenario, nombre, volumen);
}

uint32_t ReproduceSonido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, int32_t grupo,
                         const char* nombre, float volumen)
{
    return ConSonido(0u, [&](CaraSonidoFisico& c, GestorSndFis* g) {
        return c.ReproduceEnPosicion(g, codigo, posicion, escenario, volumen, grupo, nombre);
    });
}

int32_t ReproduceSonidoPosicional(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen)
{
    return ReproduceEnPuntoGrupo(codigo, posicion, escenario, GRUPO_0, volumen);
}

int32_t ReproduceEnPuntosGrupo(uint32_t codigo, const Vector3D* posiciones, int32_t cuenta, int32_t escenario,
                               int32_t grupo, float volumen)
{
    return ConSonido(0, [&](CaraSonidoFisico& c, GestorSndFis* g) {
        return c.ReproduceEnPuntos(g, codigo, posiciones, cuenta, escenario, volumen, grupo);
    });
}

int32_t ReproduceSonidoDetalle(uint32_t codigo, int32_t escenario, int32_t grupo, float volumen, float pan)
{
    return ConSonido(0, [&](CaraSonidoFisico& c, GestorSndFis* g) {
        return c.ReproduceRegistrado(g, codigo, escenario, volumen, pan, grupo);
    });
}

int32_t ReproduceRegistradoEscenario(uint32_t codigo, int32_t escenario, float volumen, float pan)
{
    return ReproduceSonidoDetalle(codigo, escenario, GRUPO_0, volumen, pan);
}

int32_t ReproduceRegistradoSimple(uint32_t codigo, float volumen, float pan)
{
    return ReproduceSonidoDetalle(codigo, SIN_ESCENARIO, GRUPO_0, volumen, pan);
}

uint32_t ReproduceSonidoEscenario(uint32_t codigo, int32_t escenario, int32_t grupo, float volumen, float pan)
{
    return ConSonido(0u, [&](CaraSonidoFisico& c, GestorSndFis* g) {
        return c.Reproduce(g, codigo, escenario, volumen, pan, grupo);
    });
}

uint32_t ReproduceSonidoEnObjeto(uint32_t codigo, int32_t grupo, float volumen, float pan)
{
    return ReproduceSonidoEscenario(codigo, SIN_ESCENARIO, grupo, volumen, pan);
}

uint32_t ReproduceSonidoEnObjetoB(uint32_t codigo, int32_t escenario, float volumen, float pan)
{
    return ReproduceSonidoEscenario(codigo, escenario, GRUPO_0, volumen, pan);
}

uint32_t ReproduceSonidoSimple(uint32_t codigo, float volumen, float pan)
{
    return ReproduceSonidoEscenario(codigo, SIN_ESCENARIO, GRUPO_0, volumen, pan);
}

void ParaSonido(int32_t manejador)
{
    ConSonido([&](CaraSonidoFisico& c, GestorSndFis* g) { c.Para(g, manejador); });
}

void ActualizaSonido(int32_t manejador, const Vector3D& posicion, int32_t escenario, float volumen)
{
    ConSonido([&](CaraSonidoFisico& c, GestorSndFis* g) { c.SetPosicion(g, manejador, posicion, escenario, volumen); });
}

void SetParametroSonido(int32_t manejador, float volumen)
{
    ConSonido([&](CaraSonidoFisico& c, GestorSndFis* g) { c.SetVolumen(g, manejador, volumen); });
}

void SetParametroSonidoB(int32_t manejador, float factor)
{
    ConSonido([&](CaraSonidoFisico& c, GestorSndFis* g) { c.SetFrecuencia(g, manejador, factor); });
}

bool IsSonidoMundoActivo(int32_t manejador)
{
    return ConSonido(false, [&](CaraSonidoFisico& c, GestorSndFis* g) { return c.IsRegistradoActivo(g, manejador); });
}

void ParaSonidoEstatico(uint32_t clave)
{
    if (g_cara) g_cara->ParaSonidoStatic(clave);
}

bool HaySonidoFisico()
{
    return ConSonido(false, [](CaraSonidoFisico&, GestorSndFis*) { return true; });
}

int32_t PrecargaSonido(uint32_t codigo)
{
    return ConSonido(1, [&](CaraSonidoFisico& c, GestorSndFis* g) { return c.PrecargaSonido(g, codigo); });
}

bool IsCodigoSonidoFisico(uint32_t codigo)
{
    return ConSonido(false, [&](CaraSonidoFisico&, GestorSndFis* g) { return g->BuscaCodigo(codigo) >= 0; });
}

uint32_t ReproduceSonidoSinEscenario(uint32_t codigo, int32_t grupo, float volumen, float pan)
{
    return ReproduceSonidoEscenario(codigo, SIN_ESCENARIO, grupo, volumen, pan);
}

int32_t ReproduceRegistradoSinEscenario(uint32_t codigo, int32_t grupo, float volumen, float pan)
{
    return ReproduceSonidoDetalle(codigo, SIN_ESCENARIO, grupo, volumen, pan);
}

int32_t ReproduceEnPuntoGrupo(uint32_t codigo, const Vector3D& posicion, int32_t escenario, int32_t grupo,
                              float volumen)
{
    return ConSonido(0, [&](CaraSonidoFisico& c, GestorSndFis* g) {
        return c.ReproduceEnPunto(g, codigo, posicion, escenario, volumen, grupo);
    });
}

int32_t ReproduceEnPuntosSimple(uint32_t codigo, const Vector3D* posiciones, int32_t cuenta, int32_t escenario,
                                float volumen)
{
    return ReproduceEnPuntosGrupo(codigo, posiciones, cuenta, escenario, GRUPO_0, volumen);
}

void SetEscenarioVolumenPanSonido(int32_t manejador, int32_t escenario, float volumen, float pan)
{
    ConSonido(
        [&](CaraSonidoFisico& c, GestorSndFis* g) { c.SetEscenarioVolumenPan(g, manejador, escenario, volumen, pan); });
}

void SetEscenarioVolumenPanSonidoB(int32_t manejador, int32_t escenario, float volumen, float pan)
{
    SetEscenarioVolumenPanSonido(manejador, escenario, volumen, pan);
}

// ---- A noise and its sound together ---------------------------------------------------------------

bool EmiteRuidoYSonido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho, float volumen)
{
    if (!EmiteRuido(codigo, posicion, poligono, bicho)) return false;
    ReproduceSonido(codigo, posicion, EscenarioDe(poligono), GRUPO_0, bicho ? bicho->GetNombre() : nullptr, volumen);
    return true;
}

bool EmiteRuidoBichoYSonido(uint32_t codigo, Ruido** ruido, int32_t* manejador, const Vector3D& posicion,
                            PoligonoMapa* poligono, Bicho* bicho, float volumen)
{
    Ruido* r = EmiteRuidoBicho(codigo, posicion, poligono, bicho);
    if (ruido) *ruido = r;
    if (!r) return false;
    const int32_t m = ReproduceEnPuntoGrupo(codigo, posicion, EscenarioDe(poligono), GRUPO_0, volumen);
    if (manejador) *manejador = m;
    return m != 0;
}

bool TerminaRuidoYSonido(Ruido* ruido, int32_t manejador)
{
    if (!TerminaRuido(ruido)) return false;
    ParaSonido(manejador);
    return true;
}

int32_t BuscaSonidoRegistradoEnPunto(uint32_t codigo, const Vector3D& posicion, int32_t escenario)
{
    const GestorSndFis* gestor = g_Mundo != nullptr ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
    if (gestor == nullptr) return 0;
    for (const auto& r : gestor->GetRegistrados())
        if (r->codigo == codigo && r->escenario == escenario && r->posiciones.size() == 1 &&
            r->posiciones[0][0] == posicion.x && r->posiciones[0][1] == posicion.y && r->posiciones[0][2] == posicion.z)
            return r->manejador;
    return 0;
}
