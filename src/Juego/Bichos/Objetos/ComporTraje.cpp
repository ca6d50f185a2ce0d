#include "Juego/Bichos/Objetos/ComporTraje.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t ESTADO_TRAJE = 0x40000;

// "TRAJENINGUNO", the name the reader falls back on, is not in the table: like any name that is
// not there it gives "NINGUNTRAJE" (no suit), which is what the fallback means.
constexpr const char* NOMBRES_TRAJE[] = {"TRAJENIEVE", "TRAJEBUZO",        "TRAJEPRESO", "VESTIDOMIRELDA",
                                         "UNIFORME",   "TRAJENIEVEALIADO", "NINGUNTRAJE"};
constexpr const char* NOMBRES_RANGO[] = {"RANGO_NINGUNO", "RANGO_SOLDADO", "RANGO_CABO", "RANGO_OFICIAL"};

int32_t CuentaClaves(const DatosTraje& d)
{
    int32_t n = 0;
    while (n < NUM_CLAVES_TRAJE && d.claves[n] != UNIFORME_NINGUNO) ++n;
    return n;
}

// A saved list holds known keys up to its end marker, and only markers after it.
bool IsListaClavesValida(const DatosTraje& d)
{
    bool fin = false;
    for (const int32_t clave : d.claves) {
        if (clave == UNIFORME_NINGUNO) {
            fin = true;
        } else if (fin || TablaUniformes::GetNombre(clave) == nullptr) {
            return false;
        }
    }
    return true;
}

// A saved hand graphic is an animation the wearer may show, or 0.
bool IsGraficoValido(int32_t grafico) { return grafico >= 0 && grafico < NUM_ANIMACIONES; }

}  // namespace

int32_t GetTipoTrajePorNombre(const char* nombre)
{
    if (nombre == nullptr) return TRAJE_NINGUNO;
    for (int32_t i = 0; i < 7; ++i) {
        if (strcasecmp(NOMBRES_TRAJE[i], nombre) == 0) return i;
    }
    return TRAJE_NINGUNO;
}

int32_t GetRangoPorNombre(const char* nombre)
{
    if (nombre == nullptr) return 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (strcasecmp(NOMBRES_RANGO[i], nombre) == 0) return i;
    }
    return 0;
}

const char* GetNombreRango(int32_t rango) { return rango >= 1 && rango <= 3 ? NOMBRES_RANGO[rango] : NOMBRES_RANGO[0]; }

ComporTraje::~ComporTraje() { DestruyeBase(); }

void ComporTraje::Reinicia()
{
    datos = DatosTraje{};
    zonaPreso[0] = '\0';
}

uint8_t ComporTraje::Libera()
{
    const uint8_t antes = inicializado ? Compor::Libera() : 0;
    Reinicia();
    return antes;
}

int32_t ComporTraje::Inicializa(const NodoDatos* nodo)
{
    const int32_t error = Compor::Inicializa(nodo);
    if (error) return error;
    Reinicia();
    if (nodo == nullptr) return 0;
    char nombre[32];
    nodo->GetNombre("TIPOTRAJE", nombre, "TRAJENINGUNO");
    datos.tipoTraje = GetTipoTrajePorNombre(nombre);
    nodo->GetNombre("RANGO", nombre, "RANGO_NINGUNO");
    datos.rango = GetRangoPorNombre(nombre);
    nodo->GetNombre("ASPECTO", nombre, "ASPECTO_DEFAULT");
    datos.aspecto = GetIdAspecto(nombre);
    nodo->GetNombre("TIPOUNIFORME", nombre, "");
    datos.claves[0] = TablaUniformes::GetClave(nombre);
    datos.esDeNieve = nodo->GetBool("ESDENIEVE", false) ? 1 : 0;
    datos.esJapones = nodo->GetBool("ESJAPONES", false) ? 1 : 0;
    datos.ocultaArma = nodo->GetBool("OCULTAARMA", false) ? 1 : 0;
    datos.grafico = nodo->GetInt("GRAFICO", 0);
    datos.graficoRestaura = nodo->GetInt("GRAFICORESTAURA", 0);
    nodo->GetCadena("ZONAPRESO", zonaPreso, TAM_ZONA_PRESO, "");
    const bool seGasta = nodo->GetBool("SEGASTA", true);
    datos.unidades = nodo->GetInt("NUMUNIDADES", 1);
    datos.desgastePorUnidad = GetMaxRetalesUniforme();
    datos.desgaste = seGasta ? datos.desgastePorUnidad * datos.unidades : -1;
    return 0;
}

int32_t ComporTraje::SetDueno(Bicho* nuevoDueno)
{
    const int32_t error = Compor::SetDueno(nuevoDueno);
    if (error) return error;
    copiaDueno = nuevoDueno;
    if (nuevoDueno != nullptr) {
        nuevoDueno->SetTipoCompor(OBJ_TRAJE, &datos);
        nuevoDueno->PonEstado(PALABRA_ENTIDAD, ESTADO_TRAJE);
    }
    return 0;
}

void ComporTraje::QuitaDueno()
{
    Compor::QuitaDueno();
    copiaDueno = nullptr;
}

void ComporTraje::PublicaTipo()
{
    if (dueno != nullptr) dueno->SetTipoCompor(OBJ_TRAJE, &datos);
}

void ComporTraje::PostActualiza()
{
    // The map zones belong to the running mission logic; without one the index is -1.
    if (zonaPreso[0] != '\0') datos.zonaPreso = BuscaZonaIntendencia(zonaPreso);
    const uint32_t maximo = static_cast<uint32_t>(GetMaxFusionables(OBJ_TRAJE));
    if (static_cast<uint32_t>(datos.unidades) > maximo) datos.unidades = static_cast<int32_t>(maximo);
    if (datos.unidades == 0) datos.unidades = 1;
    const int32_t hasta = datos.unidades < NUM_CLAVES_TRAJE ? datos.unidades : NUM_CLAVES_TRAJE;
    for (int32_t i = 1; i < hasta; ++i) datos.claves[i] = datos.claves[0];
}

bool ComporTraje::GetTextoEstado(char* buffer, int32_t longitud)
{
    if (datos.tipoTraje != TRAJE_TIPO_UNIFORME || datos.desgaste == -1 || datos.desgastePorUnidad <= 0) {
        return false;
    }
    if (buffer == nullptr || longitud <= 0) return false;
    const int64_t porcentaje = static_cast<int64_t>(datos.desgaste) * 100 / datos.desgastePorUnidad;
    std::snprintf(buffer, static_cast<size_t>(longitud), "\t999%d/%d      %lld", datos.unidades,
                  GetMaxFusionables(OBJ_TRAJE), static_cast<long long>(porcentaje));
    return true;
}

int32_t ComporTraje::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (!d) Reinicia();
    if (Compor::Serializa(d, f)) {
        if (!d) Libera();
        return 1;
    }
    if (!inicializado) return 0;
    int32_t* palabras[] = {&datos.tipoTraje,         &datos.rango,    nullptr,       &datos.zonaPreso, &datos.desgaste,
                           &datos.desgastePorUnidad, &datos.unidades, &datos.aspecto};
    bool error = false;
    for (int32_t* p : palabras) {
        if (p != nullptr) {
            error = error || GrabaCargaValor(d, p, f);
        } else {
            error = error || GrabaCargaValor(d, &datos.esDeNieve, f) || GrabaCargaValor(d, &datos.esJapones, f) ||
                    GrabaCargaValor(d, &datos.ocultaArma, f) || GrabaCargaValor(d, &datos.relleno, f);
        }
    }
    error = error || GrabaCargaBicho(d, &copiaDueno, f);
    for (int32_t& clave : datos.claves) error = error || GrabaCargaValor(d, &clave, f);
    error = error || GrabaCargaValor(d, &datos.grafico, f) || GrabaCargaValor(d, &datos.graficoRestaura, f);
    if (error) return 1;
    if (!d &&
        (!IsListaClavesValida(datos) || !IsGraficoValido(datos.grafico) || !IsGraficoValido(datos.graficoRestaura))) {
        Reinicia();
        return 1;
    }
    if (!d && dueno != nullptr) dueno->SetTipoCompor(OBJ_TRAJE, &datos);
    return 0;
}

int32_t ComporTraje::AnadeClaves(DatosTraje* pila, const DatosTraje* otro)
{
    if (pila == nullptr || otro == nullptr) return 0;
    int32_t leidas = 0;
    int32_t n = CuentaClaves(*pila);
    while (leidas < NUM_CLAVES_TRAJE && otro->claves[leidas] != UNIFORME_NINGUNO) {
        if (n < NUM_CLAVES_TRAJE) {
            pila->claves[n++] = otro->claves[leidas];
            ++pila->unidades;
        }
        ++leidas;
    }
    return leidas;
}

int32_t ComporTraje::SacaClaveUnidad(DatosTraje* traje)
{
    if (traje == nullptr) return UNIFORME_NINGUNO;
    const int32_t n = CuentaClaves(*traje);
    if (n == 0) return UNIFORME_NINGUNO;
    const int32_t clave = traje->claves[n - 1];
    traje->claves[n - 1] = UNIFORME_NINGUNO;
    --traje->unidades;
    return clave;
}
