// The physical sound manager in a saved game. Counts read back are checked against the bytes the
// stream still holds before anything is allocated; a stored name is kept only up to its first
// zero. The fixed columns of the code table (code, repeatable, interval) are the program's own:
// a load takes only the run-time columns of each row.
#include <algorithm>
#include <cstring>

#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSndFis.h"

namespace {

constexpr int32_t LONGITUD_MAX_NOMBRE = 260;

int32_t Marca(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t marca = GestorDatosSonido::Codigo("GEST");
    return GrabaCargaValor(direccion, &marca, flujo);
}

int32_t Byte3(int32_t direccion, uint8_t* valor, FlujoGrabaCarga* flujo)
{
    uint8_t relleno[3] = {};
    if (GrabaCargaValor(direccion, valor, flujo) != 0) return 1;
    return GrabaCargaBytes(flujo, direccion, relleno, 3);
}

// A count read back: at least 0, and at most what the rest of the stream can hold at `tamano`
// bytes each.
bool CuentaValida(int32_t cuenta, uint64_t tamano, const FlujoGrabaCarga* flujo)
{
    return cuenta >= 0 && uint64_t(cuenta) * tamano <= flujo->GetRestantes();
}

int32_t GrabaCargaTransformacion(int32_t direccion, GETransformacion* t, FlujoGrabaCarga* flujo)
{
    float* campos[12] = {&t->m0, &t->m1, &t->m2, &t->m3,        &t->m4,        &t->m5,
                         &t->m6, &t->m7, &t->m8, &t->origen[0], &t->origen[1], &t->origen[2]};
    for (float* c : campos)
        if (GrabaCargaValor(direccion, c, flujo) != 0) return 1;
    return 0;
}

int32_t GrabaCargaOyente(int32_t direccion, Oyente* o, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &o->activo, flujo) != 0) return 1;
    for (int32_t& r : o->rect)
        if (GrabaCargaValor(direccion, &r, flujo) != 0) return 1;
    if (GrabaCargaTransformacion(direccion, &o->transformacion, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &o->factorVolumen, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &o->zoom, flujo) != 0) return 1;
    return GrabaCargaValor(direccion, &o->escenario, flujo);
}

int32_t GrabaCargaFila(int32_t direccion, FilaSonidoFisico* f, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &f->codigo, flujo) != 0) return 1;
    if (Byte3(direccion, &f->repetible, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &f->intervalo, flujo) != 0) return 1;
    if (Byte3(direccion, &f->iniciado, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &f->ultimoInicio, flujo) != 0) return 1;
    return Byte3(direccion, &f->precargado, flujo);
}

}  // namespace

int32_t SonidoRegistrado::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The static key names a channel of this run only, and differs between two runs that play
    // the same game: it is saved as 0, and the sound has none until `ReanudaLista` starts it again.
    int32_t clave = 0;
    if (GrabaCargaValor(direccion, &codigo, flujo) != 0 || GrabaCargaValor(direccion, &clave, flujo) != 0 ||
        GrabaCargaValor(direccion, &manejador, flujo) != 0)
        return 1;
    if (!direccion) claveStatic = 0;
    if (GrabaCargaValor(direccion, &volumenBase, flujo) != 0) return 1;
    int32_t* resto[] = {&posicional, &escenario, &numPosiciones, &posicionReproduccion, &grupo, &uno};
    for (int32_t* e : resto)
        if (GrabaCargaValor(direccion, e, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &ultimoPunto[0], flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &ultimoPunto[1], flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &fraccionReproduccion, flujo) != 0) return 1;
    uint32_t hay = posiciones.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (!direccion) {
        posiciones.clear();
        if (!hay) {
            numPosiciones = 0;
            return 0;
        }
        if (!CuentaValida(numPosiciones, 12, flujo) || numPosiciones == 0) return 1;
        posiciones.resize(size_t(numPosiciones));
    } else if (hay) {
        numPosiciones = int32_t(posiciones.size());
    }
    for (auto& p : posiciones)
        for (float& c : p)
            if (GrabaCargaValor(direccion, &c, flujo) != 0) return 1;
    return 0;
}

int32_t SonidoNombrado::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &manejadorStream, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &numero, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &volumen, flujo) != 0) return 1;
    if (Byte3(direccion, &pausado, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &posicionReproduccion, flujo) != 0) return 1;
    uint32_t hay = nombre.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (!hay) {
        if (!direccion) nombre.clear();
        return 0;
    }
    char buffer[LONGITUD_MAX_NOMBRE + 1] = {};
    int32_t largo = int32_t(std::min<size_t>(nombre.size(), LONGITUD_MAX_NOMBRE - 1)) + 1;
    if (direccion) std::memcpy(buffer, nombre.data(), size_t(largo - 1));
    if (GrabaCargaValor(direccion, &largo, flujo) != 0) return 1;
    if (largo < 1 || largo > LONGITUD_MAX_NOMBRE) return 1;
    if (GrabaCargaBytes(flujo, direccion, buffer, uint32_t(largo)) != 0) return 1;
    if (!direccion) nombre.assign(buffer, strnlen(buffer, size_t(largo)));
    return 0;
}

int32_t GestorSndFis::GrabaPrecargas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(precargas.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion) {
        for (uint32_t& c : precargas)
            if (GrabaCargaValor(direccion, &c, flujo) != 0) return 1;
        return 0;
    }
    if (!CuentaValida(cuenta, 4, flujo)) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        uint32_t codigo = 0;
        if (GrabaCargaValor(direccion, &codigo, flujo) != 0) return 1;
        PrecargaSonido(codigo);
    }
    return 0;
}

int32_t GestorSndFis::GrabaRegistrados(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(registrados.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion) {
        for (auto& r : registrados)
            if (r->GrabaCarga(direccion, flujo) != 0) return 1;
        return 0;
    }
    if (!CuentaValida(cuenta, 56, flujo)) {
        LiberaRegistradosYPara();
        return 1;
    }
    for (int32_t i = 0; i < cuenta; ++i) {
        auto r = std::make_unique<SonidoRegistrado>();
        if (r->GrabaCarga(direccion, flujo) != 0) {
            LiberaRegistradosYPara();
            return 1;
        }
        // A record without a handle names nothing: nobody can reach or stop it.
        if (r->manejador != 0 && BuscaRegistrado(r->manejador) == nullptr) registrados.push_back(std::move(r));
    }
    porReanudar = 1;
    return 0;
}

// The time of a row's last start is a reading of this program's clock, which means nothing to
// another run and differs between two runs that play the same game: the row's time column holds
// instead how long ago the code last started, 0 for a row not started; a load turns it back into
// a time of the clock then. A started row is cleared once its sound has ended, so the age stays
// within the longest sound; it throttles as the time did, and it places the one-shot sound that
// `ReanudaLista` starts again.
uint32_t GestorSndFis::EdadArranque(const FilaSonidoFisico& f, uint32_t ahora)
{
    if (!f.iniciado) return 0;
    const uint32_t edad = ahora - f.ultimoInicio;
    return edad > uint32_t(INT32_MAX) ? 0u : edad;
}

int32_t GestorSndFis::GrabaTabla(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = NUM_FILAS;
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (cuenta != NUM_FILAS) return 1;
    // Saved, the ages are taken at the world's time, as the kept sounds' positions are: a game
    // saved in the turn of a tick, after the clock has moved on, keeps the ages of that tick. A
    // load puts the world's time at the clock's.
    const uint32_t ahora = plataforma::Milisegundos();
    const uint32_t referencia = direccion && relojTablaPuesto ? relojTabla : ahora;
    if (!direccion) {
        relojTabla = ahora;
        relojTablaPuesto = 1;
    }
    for (FilaSonidoFisico& f : tabla) {
        FilaSonidoFisico escrita = f;
        escrita.ultimoInicio = EdadArranque(f, referencia);
        if (GrabaCargaFila(direccion, &escrita, flujo) != 0) return 1;
        if (!direccion) {
            f.iniciado = escrita.iniciado ? 1 : 0;
            f.ultimoInicio = f.iniciado ? ahora - escrita.ultimoInicio : 0;
            f.precargado = escrita.precargado ? 1 : 0;
        }
    }
    return 0;
}

int32_t GestorSndFis::GrabaNombrados(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(nombrados.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion) {
        for (auto& n : nombrados)
            if (n->GrabaCarga(direccion, flujo) != 0) return 1;
        return 0;
    }
    bool bien = CuentaValida(cuenta, 24, flujo);
    for (int32_t i = 0; bien && i < cuenta; ++i) {
        auto n = std::make_unique<SonidoNombrado>();
        bien = n->GrabaCarga(direccion, flujo) == 0 && n->manejadorStream != 0;
        if (bien) nombrados.push_back(std::move(n));
    }
    if (bien) return 0;
    LiberaNombradosYPara();
    return 1;
}

int32_t GestorSndFis::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (Marca(direccion, flujo) != 0) return 1;
    if (GrabaPrecargas(direccion, flujo) != 0) return 1;
    if (GrabaRegistrados(direccion, flujo) != 0) return 1;
    if (GrabaTabla(direccion, flujo) != 0) return 1;
    if (GrabaNombrados(direccion, flujo) != 0) return 1;
    return Marca(direccion, flujo);
}

int32_t GestorSndFis::GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Limpia();
    const auto antes = inicializado;
    int32_t error = GrabaCargaValor(direccion, &inicializado, flujo);
    if (!error && !inicializado) return 0;
    if (!error) error = GrabaCargaValor(direccion, &volumenMaestro, flujo);
    for (Oyente& o : oyentes)
        if (!error) error = GrabaCargaOyente(direccion, &o, flujo);
    if (!error) error = GrabaCargaValor(direccion, &contadorManejadores, flujo);
    if (!error) error = GrabaCargaValor(direccion, &contadorNumeros, flujo);
    if (!error) error = GrabaCarga(direccion, flujo);
    if (!error) {
        if (!direccion) inicializado = 1;
        return 0;
    }
    // A save that fails changes nothing of the running sounds; a failed load leaves none.
    if (!direccion) {
        ParaTodo();
        inicializado = 0;
    } else {
        inicializado = antes;
    }
    return 1;
}
