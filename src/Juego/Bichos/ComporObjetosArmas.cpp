#include "Juego/Bichos/ComporObjetosArmas.h"

#include <cstdio>
#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

bool Logico(const NodoDatos* nodo, const char* clave, bool porDefecto)
{
    return nodo != nullptr ? nodo->GetBool(clave, porDefecto) : porDefecto;
}

}  // namespace

// ---- Firearms ---------------------------------------------------------------------------

uint8_t ComporArmaFuego::Libera()
{
    registro = RegistroArmaFuego{};
    return Compor::Libera();
}

void ComporArmaFuego::LeeLimitada(const NodoDatos* nodo)
{
    if (nodo != nullptr && nodo->GetHijo("NUMBALAS") != nullptr) {
        registro.municion = nodo->GetInt("NUMBALAS", 0);
    } else if (ParametroObjetos* parametro = GetParametroMunicion()) {
        registro.municion = parametro->Lee(0);
    }
    registro.unidades = Entero(nodo, "NUMUNIDADES", 1);
    if (IsArmaJaponesaLeida()) registro.japonesa = Logico(nodo, "ARMAJAPO", false) ? 1 : 0;
}

int32_t ComporArmaFuego::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (!IsSiempreLimitada() && !Logico(nodo, "ALEMANA", false)) {
        // Ours: unlimited, one weapon, never Japanese.
        registro.municion = MUNICION_INFINITA;
        return 0;
    }
    LeeLimitada(nodo);
    return 0;
}

void ComporArmaFuego::PostActualiza()
{
    if (dueno == nullptr) return;
    const int32_t tipo = dueno->GetTipoCompor();
    const int32_t maxUnidades = GetMaxFusionables(tipo);
    if (registro.unidades > maxUnidades) registro.unidades = maxUnidades;
    if (registro.unidades == 0) registro.unidades = 1;
    if (registro.municion != MUNICION_INFINITA) {
        const int32_t maxMunicion = GetMaxMunicion(tipo);
        if (registro.municion > maxMunicion) registro.municion = maxMunicion;
    }
}

bool ComporArmaFuego::GetTextoEstado(char* buffer, int32_t longitud)
{
    if (registro.municion == MUNICION_INFINITA || buffer == nullptr || longitud <= 0) return false;
    const int32_t tipo = dueno != nullptr ? dueno->GetTipoCompor() : GetCodigoTipo();
    const char* color = registro.municion != 0 ? "\t999" : "\t900";
    const int32_t maxMunicion = GetMaxMunicion(tipo), maxUnidades = GetMaxFusionables(tipo);
    const size_t n = static_cast<size_t>(longitud);
    if (IsUnidadesPrimero()) {
        std::snprintf(buffer, n, GetFormatoEstado(), registro.unidades, maxUnidades, color, registro.municion,
                      maxMunicion);
    } else {
        std::snprintf(buffer, n, GetFormatoEstado(), color, registro.municion, maxMunicion, registro.unidades,
                      maxUnidades);
    }
    return true;
}

int32_t ComporArmaFuego::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &registro.unidades, f) != 0 || GrabaCargaValor(d, &registro.municion, f) != 0 ||
        GrabaCargaValor(d, &registro.japonesa, f) != 0) {
        return 1;
    }
    return d == CARGA && (registro.unidades < 0 || registro.municion < 0 || registro.japonesa > 1) ? 1 : 0;
}

#define PARAMETRO_MUNICION(clase, clave)                                                                               \
    ParametroObjetos* clase::GetParametroMunicion() const                                                              \
    {                                                                                                                  \
        static ParametroObjetos s_parametro(clave);                                                                    \
        return &s_parametro;                                                                                           \
    }
PARAMETRO_MUNICION(ComporPistola, "NUMBALASPISTOLAALEMANA")
PARAMETRO_MUNICION(ComporRifle, "NUMBALASRIFLEALEMAN")
PARAMETRO_MUNICION(ComporRifleFranco, "NUMBALASRIFLEFRANCOALEMAN")
PARAMETRO_MUNICION(ComporMetralleta, "NUMBALASMETRALLETAALEMANA")
PARAMETRO_MUNICION(ComporArpon, "NUMBALASARPONALEMAN")
PARAMETRO_MUNICION(ComporBazooka, "NUMBALASBAZOOKAALEMAN")
#undef PARAMETRO_MUNICION

int32_t ComporBazooka::Inicializa(const NodoDatos* nodo)
{
    // Releasing keeps the record: the units and the make start again here.
    registro.unidades = 1;
    registro.japonesa = 0;
    if (Compor::Inicializa(nodo) != 0) return 1;
    LeeLimitada(nodo);
    return 0;
}

void ComporBazooka::QuitaDueno() { RetiraDelDueno(RECOGIDA_BAZOOKA); }

int32_t ComporGranadaGranadero::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    registro.municion = MUNICION_INFINITA;
    return 0;
}

uint8_t ComporGranadaGranadero::Libera()
{
    registro.municion = 0;
    return Compor::Libera();
}

// ---- Magazines --------------------------------------------------------------------------

int32_t GetTipoCargadorPorNombre(const char* nombre)
{
    struct Fila {
        const char* nombre;
        int32_t tipo;
    };
    static constexpr Fila FILAS[] = {
        {"CARGADOR_PISTOLA", CARGADOR_PISTOLA},       {"CARGADOR_RIFLE", CARGADOR_RIFLE},
        {"CARGADOR_RIFLECORTO", CARGADOR_RIFLECORTO}, {"CARGADOR_ZETA", CARGADOR_ZETA},
        {"CARGADOR_ARPON", CARGADOR_ARPON},           {"CARGADOR_BAZOOKA", CARGADOR_BAZOOKA},
    };
    if (nombre != nullptr) {
        for (const Fila& f : FILAS) {
            if (strcasecmp(f.nombre, nombre) == 0) return f.tipo;
        }
    }
    return CARGADOR_PISTOLA;
}

int32_t ComporCargador::Inicializa(const NodoDatos* nodo)
{
    Libera();
    registro = RegistroCargador{};
    const int32_t error = Compor::Inicializa(nodo);
    registro.municion = Entero(nodo, "NUMBALAS", 0);
    registro.unidades = Entero(nodo, "NUMUNIDADES", 1);
    char texto[200] = {};
    if (nodo != nullptr) nodo->GetCadena("TIPO_CARGADOR", texto, sizeof texto, "");
    registro.tipo = GetTipoCargadorPorNombre(texto);
    return error;
}

bool ComporCargador::GetTextoEstado(char* buffer, int32_t longitud)
{
    if (buffer == nullptr || longitud <= 0) return false;
    std::snprintf(buffer, static_cast<size_t>(longitud), "\t999%d/%d", registro.municion,
                  GetMaxMunicionItem(registro.tipo));
    return true;
}

int32_t ComporCargador::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &registro.municion, f) != 0 || GrabaCargaValor(d, &registro.unidades, f) != 0 ||
        GrabaCargaValor(d, &registro.tipo, f) != 0) {
        return 1;
    }
    if (d != CARGA) return 0;
    const bool tipoConocido =
        registro.tipo >= CARGADOR_PISTOLA && registro.tipo <= CARGADOR_BAZOOKA && registro.tipo != 6;
    return registro.municion < 0 || registro.unidades < 0 || !tipoConocido ? 1 : 0;
}
