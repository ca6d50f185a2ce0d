#include "Juego/Navegacion/CapacidadesMovimiento.h"

#include <cstring>
#include <iterator>

#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/RegistroCaras.h"

namespace {

const char* const NOMBRES_CAPACIDADES[] = {
    "FL_USA_TRANSFERS",
    "FL_USA_ESCALAS",
    "FL_USA_BARRAS",
    "FL_USA_ENCARAMARSE",
    "FL_USA_VALLAS",
    "FL_USA_VALLAS_ESPECIALES",
    "FL_USA_PUERTAS_INTERIORES",
    "FL_USA_SECTORES_FUERA_MAPA",
    "FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS",
    "FL_USA_SALTO_DE_ACANTILADOS",
    "FL_USA_SALTO_DE_ACANTILADOS_A_AGUA",
    "FL_NO_USA_AUTOTRANSFERS",
    "FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO",
    "FL_USA_MODO_3D",
};

// Appends as much of `texto` as fits, keeping the terminator.
void AnadeAcotado(char* buffer, size_t tam, const char* texto)
{
    size_t usado = std::strlen(buffer);
    for (; *texto != '\0' && usado + 1 < tam; ++texto) buffer[usado++] = *texto;
    buffer[usado] = '\0';
}

LeeMovilidadBicho g_leeMovilidad = nullptr;
bool HayMovilidad() { return g_leeMovilidad != nullptr; }
const AltaGrupoCara ALTA_MOVILIDAD{"PonLeeMovilidadBicho", "a bicho's motor build", "motors", &HayMovilidad};

}  // namespace

void DescribeFlagsMovimiento(uint32_t capacidades, char* buffer, size_t tam, int32_t saltoLinea)
{
    if (!buffer || tam == 0) return;
    buffer[0] = '\0';
    const char* separador = saltoLinea == 0 ? " " : "\n";
    for (size_t bit = 0; bit < std::size(NOMBRES_CAPACIDADES); ++bit) {
        if ((capacidades & (uint32_t{1} << bit)) == 0) continue;
        AnadeAcotado(buffer, tam, NOMBRES_CAPACIDADES[bit]);
        AnadeAcotado(buffer, tam, separador);
    }
}

void PonLeeMovilidadBicho(LeeMovilidadBicho funcion) { g_leeMovilidad = funcion; }

bool LeeMovilidad(const Bicho* bicho, MovilidadBicho& datos)
{
    return bicho && g_leeMovilidad && g_leeMovilidad(bicho, datos);
}

void PreparaFlagsMovimiento(const MovilidadBicho& datos, FlagsMovimiento& flags, uint32_t capacidades)
{
    if (!datos.tieneMotor) return;
    const bool trepaAlambradas = (datos.flagsBicho & 0x80000000u) != 0 || datos.codigoTipo == FST_AGACHADO;
    flags.Activa(POLIGONO_ALAMBRADA,
                 (datos.flagsMotor & 0x20) != 0 && trepaAlambradas ? REQUISITO_LIBRE : REQUISITO_PROHIBIDO);
    flags.Activa(POLIGONO_SOLO_CANIJOS, (datos.flagsBicho & 0x400) != 0 ? REQUISITO_LIBRE : REQUISITO_PROHIBIDO);
    if ((capacidades & FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS) != 0)
        flags.Activa(POLIGONO_SOLOAGACHADO, REQUISITO_LIBRE);
}

FlagsMovimiento* PreparaFlagsMovimientoBicho(const Bicho* bicho, FlagsMovimiento* flags, uint32_t capacidades)
{
    if (!bicho || !flags || !g_leeMovilidad) return flags;
    MovilidadBicho datos;
    if (!g_leeMovilidad(bicho, datos)) return flags;
    PreparaFlagsMovimiento(datos, *flags, capacidades);
    return flags;
}
