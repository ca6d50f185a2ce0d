#include "Juego/Percepcion/TiposChusma.h"

#include <cstring>
#include <memory>
#include <new>

#include "Juego/Comun/MundoGrabaComun.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// Saved sizes of the rows, which the counts are checked against.
constexpr uint32_t TAM_FILA_ARMA = TAM_NOMBRE_TIPO_CHUSMA + 4 + 4 + 1 + 4 + 4 + 4;
constexpr uint32_t TAM_FILA_VISTA = TAM_NOMBRE_TIPO_CHUSMA + 6 * 4;
constexpr uint32_t TAM_FILA_CHUSMA = 4 * TAM_NOMBRE_TIPO_CHUSMA;

template <class Fila>
struct Tabla {
    std::unique_ptr<Fila[]> filas;
    int32_t cuenta = 0;

    void Vacia()
    {
        filas.reset();
        cuenta = 0;
    }
    Fila* Get(int32_t i) const { return filas && i >= 0 && i < cuenta ? &filas[i] : nullptr; }
    Fila* Busca(const char* nombre) const
    {
        if (!nombre) return nullptr;
        for (int32_t i = 0; i < cuenta; ++i)
            if (IgualesSinMayusculas(filas[i].nombre, nombre)) return &filas[i];
        return nullptr;
    }
};

struct Estado {
    bool intentoCarga = false;
    bool tiposListos = false;
    Tabla<TipoVistaChusma> vistas;
    Tabla<TipoArmaChusma> armas;
    Tabla<TipoChusma> chusma;
};

Estado s_estado;

struct NombreDisparo {
    const char* nombre;
    int32_t tipo;
};
constexpr NombreDisparo kDisparos[] = {
    {"PISTOLA", DISPARO_PISTOLA},
    {"FUSIL", DISPARO_FUSIL},
    {"METRALLETA", DISPARO_METRALLETA},
    {"RIFLE_FRANCO", DISPARO_RIFLE_FRANCO},
    {"ARPON", DISPARO_ARPON},
    {"BAZOOKA", DISPARO_BAZOOKA},
    {"GRANADA_GRANADERO", DISPARO_GRANADA_GRANADERO},
};

void Nombre(const NodoDatos& nodo, const char* tag, char (&destino)[TAM_NOMBRE_TIPO_CHUSMA], const char* porDefecto)
{
    nodo.GetCadena(tag, destino, TAM_NOMBRE_TIPO_CHUSMA, porDefecto);
    destino[TAM_NOMBRE_TIPO_CHUSMA - 1] = '\0';
}

void LeeFila(const NodoDatos& n, TipoVistaChusma& v)
{
    Nombre(n, "NOMBRE", v.nombre, "NOMBRE_VISTA_ERR");
    v.rangoCorto = n.GetFloat("RANGO_CORTO", 300.0f);
    v.rangoNormal = n.GetFloat("RANGO_NORMAL", 800.0f);
    v.rangoLargo = n.GetFloat("RANGO_LARGO", 1200.0f);
    v.amplitudCorta = n.GetFloat("AMPLITUD_CORTA", 80.0f);
    v.amplitudNormal = n.GetFloat("AMPLITUD_NORMAL", 60.0f);
    v.amplitudLarga = n.GetFloat("AMPLITUD_LARGA", 30.0f);
}

void LeeFila(const NodoDatos& n, TipoArmaChusma& a)
{
    Nombre(n, "NOMBRE", a.nombre, "NOMBRE_ARMA_ERRONEO");
    a.alcanceMax = n.GetFloat("ALCANCE_MAX", 600.0f);
    a.cadencia = n.GetInt("CADENCIA", 30);
    char texto[TAM_NOMBRE_TIPO_CHUSMA];
    Nombre(n, "MUNICION_FINITA", texto, "SI");
    a.municionFinita = !IgualesSinMayusculas(texto, "NO");
    a.balasIniciales = n.GetInt("BALAS_INICIALES", 10);
    a.balasPorDisparo = n.GetInt("BALAS_POR_DISPARO", 1);
    Nombre(n, "SHOOT", texto, "TIPO_SHOOT_NULO");
    a.tipoDisparo = TiposChusma::GetTipoDisparo(texto);
}

void Enlaza(TipoChusma& c)
{
    c.tipoVista = s_estado.vistas.Busca(c.vista);
    c.tipoArma = s_estado.armas.Busca(c.arma);
}

void LeeFila(const NodoDatos& n, TipoChusma& c)
{
    Nombre(n, "NOMBRE", c.nombre, "TIPO_CHUSMA_ERRONEO");
    Nombre(n, "ANIM", c.anim, "ANIM_NULO");
    Nombre(n, "VISTA", c.vista, "VISTA_NULA");
    Nombre(n, "ARMA", c.arma, "ARMA_NULA");
    Enlaza(c);
}

// A table loads when its section exists and has at least one child, one row per child.
template <class Fila>
bool LeeTabla(const NodoDatos* raiz, const char* seccion, Tabla<Fila>& tabla)
{
    tabla.Vacia();
    const NodoDatos* nodo = raiz ? raiz->GetHijo(seccion) : nullptr;
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    if (n <= 0) return false;
    tabla.filas.reset(new (std::nothrow) Fila[n]);
    if (!tabla.filas) return false;
    tabla.cuenta = n;
    for (int32_t i = 0; i < n; ++i)
        if (const NodoDatos* hijo = nodo->GetHijoIndice(i)) LeeFila(*hijo, tabla.filas[i]);
    return true;
}

int32_t Nombre(int32_t direccion, char (&nombre)[TAM_NOMBRE_TIPO_CHUSMA], FlujoGrabaCarga* flujo)
{
    if (GrabaCargaBytes(flujo, direccion, nombre, TAM_NOMBRE_TIPO_CHUSMA) != 0) return 1;
    nombre[TAM_NOMBRE_TIPO_CHUSMA - 1] = '\0';
    return 0;
}

int32_t Fila(int32_t d, TipoArmaChusma& a, FlujoGrabaCarga* f)
{
    return Nombre(d, a.nombre, f) || GrabaCargaValor(d, &a.alcanceMax, f) || GrabaCargaValor(d, &a.cadencia, f) ||
           GrabaCargaValor(d, &a.municionFinita, f) || GrabaCargaValor(d, &a.balasIniciales, f) ||
           GrabaCargaValor(d, &a.balasPorDisparo, f) || GrabaCargaValor(d, &a.tipoDisparo, f);
}

int32_t Fila(int32_t d, TipoVistaChusma& v, FlujoGrabaCarga* f)
{
    return Nombre(d, v.nombre, f) || GrabaCargaValor(d, &v.rangoCorto, f) || GrabaCargaValor(d, &v.rangoNormal, f) ||
           GrabaCargaValor(d, &v.rangoLargo, f) || GrabaCargaValor(d, &v.amplitudCorta, f) ||
           GrabaCargaValor(d, &v.amplitudNormal, f) || GrabaCargaValor(d, &v.amplitudLarga, f);
}

int32_t Fila(int32_t d, TipoChusma& c, FlujoGrabaCarga* f)
{
    if (Nombre(d, c.nombre, f) || Nombre(d, c.anim, f) || Nombre(d, c.vista, f) || Nombre(d, c.arma, f)) return 1;
    if (d == CARGA && s_estado.intentoCarga) Enlaza(c);
    return 0;
}

// A table's count, its presence byte and its rows.
template <class Tipo>
int32_t GrabaCargaTabla(int32_t direccion, Tabla<Tipo>& tabla, uint32_t tamFila, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = tabla.cuenta;
    bool presente = tabla.filas != nullptr;
    if (mundo_graba::Cuenta(direccion, cuenta, tamFila, flujo) != 0 ||
        GrabaCargaValor(direccion, &presente, flujo) != 0)
        return 1;
    if (direccion == CARGA) {
        // An absent table has no rows; one saved with rows is not a block this game wrote.
        if (!presente && cuenta != 0) return 1;
        tabla.Vacia();
        if (presente && cuenta > 0) {
            tabla.filas.reset(new (std::nothrow) Tipo[cuenta]);
            if (!tabla.filas) return 1;
            tabla.cuenta = cuenta;
        }
    }
    for (int32_t i = 0; i < tabla.cuenta; ++i)
        if (Fila(direccion, tabla.filas[i], flujo) != 0) return 1;
    return 0;
}

}  // namespace

namespace TiposChusma {

int32_t Inicializa(const NodoDatos* raiz)
{
    if (s_estado.intentoCarga) return 1;
    s_estado.intentoCarga = true;
    s_estado.tiposListos = false;
    const bool vistas = LeeTabla(raiz, "TIPOS_VISTA", s_estado.vistas);
    const bool armas = LeeTabla(raiz, "TIPOS_ARMA", s_estado.armas);
    const bool chusma = LeeTabla(raiz, "TIPOS_CHUSMA", s_estado.chusma);
    s_estado.tiposListos = vistas && armas && chusma;
    return s_estado.tiposListos ? 0 : 1;
}

void Libera()
{
    if (!s_estado.intentoCarga) return;
    s_estado.chusma.Vacia();
    s_estado.armas.Vacia();
    s_estado.vistas.Vacia();
    s_estado.intentoCarga = false;
    s_estado.tiposListos = false;
}

bool IsListo() { return s_estado.tiposListos; }
bool IsIntentoCarga() { return s_estado.intentoCarga; }

const TipoChusma* BuscaChusma(const char* nombre)
{
    return s_estado.tiposListos ? s_estado.chusma.Busca(nombre) : nullptr;
}
int32_t GetNumChusma() { return s_estado.tiposListos ? s_estado.chusma.cuenta : 0; }
const TipoChusma* GetChusma(int32_t indice) { return s_estado.tiposListos ? s_estado.chusma.Get(indice) : nullptr; }

const TipoVistaChusma* BuscaVista(const char* nombre)
{
    return s_estado.intentoCarga ? s_estado.vistas.Busca(nombre) : nullptr;
}
int32_t GetNumVistas() { return s_estado.tiposListos ? s_estado.vistas.cuenta : 0; }
const TipoVistaChusma* GetVista(int32_t indice) { return s_estado.tiposListos ? s_estado.vistas.Get(indice) : nullptr; }

const TipoArmaChusma* BuscaArma(const char* nombre)
{
    return s_estado.intentoCarga ? s_estado.armas.Busca(nombre) : nullptr;
}
int32_t GetNumArmas() { return s_estado.tiposListos ? s_estado.armas.cuenta : 0; }
const TipoArmaChusma* GetArma(int32_t indice) { return s_estado.tiposListos ? s_estado.armas.Get(indice) : nullptr; }

int32_t GetTipoDisparo(const char* nombre)
{
    if (!nombre) return 0;
    for (const NombreDisparo& d : kDisparos)
        if (IgualesSinMayusculas(d.nombre, nombre)) return d.tipo;
    return 0;
}

int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Libera();
    bool intento = s_estado.intentoCarga;
    bool listos = s_estado.tiposListos;
    int32_t error = mundo_graba::Marca(direccion, "PRCH", flujo) || GrabaCargaValor(direccion, &intento, flujo) ||
                    GrabaCargaValor(direccion, &listos, flujo);
    if (!error && direccion == CARGA) {
        // The crowd rows resolve their links while the attempt is marked.
        s_estado.intentoCarga = intento;
        s_estado.tiposListos = listos;
    }
    error = error || GrabaCargaTabla(direccion, s_estado.armas, TAM_FILA_ARMA, flujo) ||
            GrabaCargaTabla(direccion, s_estado.vistas, TAM_FILA_VISTA, flujo) ||
            GrabaCargaTabla(direccion, s_estado.chusma, TAM_FILA_CHUSMA, flujo) ||
            mundo_graba::Marca(direccion, "PRCH", flujo);
    if (error && direccion == CARGA) {
        s_estado.intentoCarga = true;
        Libera();
    }
    return error ? 1 : 0;
}

}  // namespace TiposChusma
