// What movement, the interface and the behaviours ask of a bicho: its speeds in the current
// movement mode, its ally factor, its life as a percentage, its backpack footprint, its dot on
// the notebook map and the picture of its special object.
#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "data/NombreDatos.h"

namespace {

constexpr uint32_t CRIATURA_ALIADA_1 = 0x100, CRIATURA_ALIADA_2 = 0x200;
constexpr int32_t TIPO_PUERTA = 2;
constexpr int32_t COLOR_PUNTO_SELECCIONADO = 7;
constexpr int32_t TAM_RUTA_ESPECIAL = 200;  // 199 characters and the NUL
const char* const CARPETA_ESPECIALES = "DATA\\OBJETOSESPECIALES\\";

// The speeds of a bicho without an ally row, by behaviour kind: walk, run, crouched, dive and
// dive fast share the first value.
struct VelocidadesPorTipo {
    int32_t tipo;
    float comun, nadar, nadarRapido, extra;
};
constexpr VelocidadesPorTipo VELOCIDADES_POR_TIPO[] = {
    {8, 3.0f, 3.0f, 3.0f, 2.0f},   {30, 3.0f, 3.0f, 3.0f, 2.0f},  {74, 2.5f, 2.5f, 2.5f, -1.0f},
    {75, 2.5f, 2.5f, 2.5f, -1.0f}, {86, 15.0f, 5.0f, 9.0f, 5.0f}, {124, 6.0f, 6.0f, 6.0f, -1.0f},
};

float VelocidadPorDefecto(int32_t tipo, ColumnaVelocidad columna)
{
    for (const VelocidadesPorTipo& v : VELOCIDADES_POR_TIPO) {
        if (v.tipo != tipo) continue;
        switch (columna) {
        case VEL_NADAR: return v.nadar;
        case VEL_NADAR_RAPIDO: return v.nadarRapido;
        case VEL_EXTRA: return v.extra;
        default: return v.comun;
        }
    }
    return -1.0f;
}

float Velocidad(const Bicho* b, ColumnaVelocidad columna)
{
    if (const FilaParamAliado* fila = TablaParamAliado(b)) return fila->velocidades[columna];
    return VelocidadPorDefecto(b->GetTipoCompor(), columna);
}

// An ally by its current side, or by either creature-state bit.
bool AliadoPorBandoActual(const Bicho* b)
{
    return b->GetBandoActual() == BANDO_ALIADO || b->IsEstado(PALABRA_CRIATURA, CRIATURA_ALIADA_1 | CRIATURA_ALIADA_2);
}

}  // namespace

float Bicho::GetVelocidadAndar() { return Velocidad(this, VEL_ANDAR); }
float Bicho::GetVelocidadCorrer() { return Velocidad(this, VEL_CORRER); }
float Bicho::GetVelocidadAgachado() { return Velocidad(this, VEL_AGACHADO); }
float Bicho::GetVelocidadNadar() { return Velocidad(this, VEL_NADAR); }
float Bicho::GetVelocidadNadarRapido() { return Velocidad(this, VEL_NADAR_RAPIDO); }
float Bicho::GetVelocidadBucear() { return Velocidad(this, VEL_BUCEAR); }
float Bicho::GetVelocidadBucearRapido() { return Velocidad(this, VEL_BUCEAR_RAPIDO); }
float Bicho::GetVelocidadExtra() { return Velocidad(this, VEL_EXTRA); }

float Bicho::GetFactorAliado() const
{
    if (AliadoPorBandoActual(this)) return 2.0f;
    if (tipoCompor == 8 || tipoCompor == 30) return 2.0f;
    if (tipoCompor == 86) return 4.0f;
    return -1.0f;
}

float Bicho::GetOtroValorAliado() const { return AliadoPorBandoActual(this) ? ::GetOtroValorAliado(this) : -1.0f; }

float Bicho::GetPorcentajeVida() const
{
    if (vidaMaxima == 0) return 0.0f;
    return static_cast<float>(vida) / static_cast<float>(vidaMaxima) * 100.0f;
}

void Bicho::SetGraficoCuadricula(int32_t grafico)
{
    if (dimCuadricula != nullptr) dimCuadricula->grafico = grafico;
}

bool Bicho::EnLibreta() const
{
    if (!enLibreta) return false;
    const PoligonoMapa* suelo = vehiculo != nullptr ? vehiculo->poligono : poligono;
    if (suelo == nullptr || (suelo->flags & POLIGONO_FUERA_MAPA) != 0) return false;
    if (vehiculo != nullptr)
        return vehiculo->tipoCompor == 22 || vehiculo->tipoCompor == 101 || vehiculo->tipoCompor == 104;
    return portador == nullptr;
}

int32_t Bicho::GetColorPuntoLibreta() const
{
    if ((bitsListas & LISTA_FLAS) != 0 && tipoCompor != TIPO_PUERTA && (bitsListas & (LISTA_SELE | LISTA_SELP)) != 0)
        return COLOR_PUNTO_SELECCIONADO;
    return colorLibreta;
}

void Bicho::CargaObjetoEspecial()
{
    if (nombreObjetoEspecial == nullptr || nombreObjetoEspecial[0] == '\0') return;
    // A name from the data never leads out of the data folder.
    if (!IsNombreDatosSeguro(nombreObjetoEspecial.get())) {
        std::fprintf(stderr, "Bicho %s: the special object \"%s\" leaves the data folder\n", GetNombre(),
                     nombreObjetoEspecial.get());
        return;
    }
    // The whole path keeps to its 199 characters: a longer name is refused, not cut into another.
    char ruta[TAM_RUTA_ESPECIAL];
    const int n = std::snprintf(ruta, sizeof ruta, "%s%s", CARPETA_ESPECIALES, nombreObjetoEspecial.get());
    if (n < 0 || n >= static_cast<int>(sizeof ruta)) {
        std::fprintf(stderr, "Bicho %s: the special object \"%s\" is a name too long for its path\n", GetNombre(),
                     nombreObjetoEspecial.get());
        return;
    }
    GetServiciosAplicacionBicho().PideCambioPantallaTexto(ruta);
}
