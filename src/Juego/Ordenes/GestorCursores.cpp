#include "Juego/Ordenes/GestorCursores.h"

#include <new>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "data/Configuracion.h"
#include "data/ParGlobal.h"

GestorCursores::GestorCursores()
{
    for (int32_t n = 0; n < NUM_CURSORES; ++n) {
        const DatosCursor& datos = TablaCursores[n];
        DefCursor& def = definiciones[size_t(n)];
        def.numero = n;
        for (int32_t i = 0; i < datos.numNombres; ++i) def.fotogramas.push_back({datos.duracion, datos.nombres[i]});
        def.fotogramas.push_back({1, nullptr, nullptr});
        def.violeta = datos.violeta;
        def.modoLente = datos.modoLente;
        def.nombreContorno = datos.nombreContorno;
        def.sinMarcaSuelo = datos.sinMarcaSuelo;
    }
}

GestorCursores::~GestorCursores() { Libera(); }

int32_t GestorCursores::Carga()
{
    Libera();
    const bool consola = g_ParGlobal && g_ParGlobal->interfazConsolas != 0;
    libreria.reset(new (std::nothrow) GELibreriaGrafica);
    if (!libreria || libreria->Carga(consola ? LIBRERIA_CONSOLA : LIBRERIA) != 0) {
        libreria.reset();
        return 1;
    }
    for (DefCursor& def : definiciones) {
        for (FotogramaCursor& f : def.fotogramas) f.imagen = f.nombre ? libreria->BuscaImagen(f.nombre) : nullptr;
        def.contorno = def.nombreContorno ? libreria->BuscaImagen(def.nombreContorno) : nullptr;
    }
    cargado = true;
    return 0;
}

void GestorCursores::Libera()
{
    if (!cargado) return;
    for (DefCursor& def : definiciones) {
        for (FotogramaCursor& f : def.fotogramas) f.imagen = nullptr;
        def.contorno = nullptr;
    }
    libreria.reset();
    cargado = false;
}

const DefCursor* GestorCursores::GetDefinicion(int32_t numero) const
{
    return numero >= 0 && numero < NUM_CURSORES ? &definiciones[size_t(numero)] : nullptr;
}

int32_t GestorCursores::Sustituto(int32_t numero) const
{
    const bool sinVioletas = g_Configuracion && g_Configuracion->noVioletas;
    return definiciones[size_t(numero)].violeta && sinVioletas ? CURSOR_SUSTITUTO : numero;
}

const GEImagen* GestorCursores::GetCursor(int32_t numero) const
{
    if (numero >= 0 && numero < NUM_CURSORES) {
        const DefCursor& def = definiciones[size_t(Sustituto(numero))];
        const FotogramaCursor& f = def.fotogramas[size_t(def.actual)];
        if (f.imagen) return f.imagen;
        if (!f.nombre) return nullptr;
    }
    const DefCursor& sustituto = definiciones[CURSOR_SUSTITUTO];
    return sustituto.fotogramas[size_t(sustituto.actual)].imagen;
}

const GEImagen* GestorCursores::GetContorno(int32_t numero) const
{
    const DefCursor* def = GetDefinicion(numero);
    return def ? def->contorno : nullptr;
}

int32_t GestorCursores::GetModoLente(int32_t numero) const
{
    const DefCursor* def = GetDefinicion(numero);
    return def ? def->modoLente : 0;
}

bool GestorCursores::IsSinMarcaSuelo(int32_t numero) const
{
    const DefCursor* def = GetDefinicion(numero);
    return def && def->sinMarcaSuelo;
}

void GestorCursores::ReiniciaAnimacion(int32_t numero)
{
    if (numero < 0 || numero >= NUM_CURSORES) return;
    DefCursor& def = definiciones[size_t(numero)];
    def.actual = 0;
    def.contador = 0;
}

bool GestorCursores::AvanzaAnimacion(int32_t numero)
{
    if (numero < 0 || numero >= NUM_CURSORES) return false;
    DefCursor& def = definiciones[size_t(Sustituto(numero))];
    const int32_t antes = def.actual;
    if (++def.contador >= def.fotogramas[size_t(def.actual)].duracion) {
        const FotogramaCursor& f = def.fotogramas[size_t(def.actual)];
        if (f.nombre && f.imagen) ++def.actual;
        def.contador = 0;
        const FotogramaCursor& nuevo = def.fotogramas[size_t(def.actual)];
        if (!nuevo.nombre || !nuevo.imagen) def.actual = 0;
    }
    return def.actual != antes;
}
