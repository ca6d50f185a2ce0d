#include "base/InfoProcesador.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

bool ConsultaCpuid(char texto12[12], uint32_t& firma)
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid_max(0, nullptr) == 0) return false;  // no CPUID
    __cpuid(0, a, b, c, d);
    std::memcpy(texto12, &b, 4);
    std::memcpy(texto12 + 4, &d, 4);
    std::memcpy(texto12 + 8, &c, 4);
    firma = 0;
    if (a >= 1) {
        __cpuid(1, a, b, c, d);
        firma = a;
    }
    return true;
#else
    (void)texto12;
    firma = 0;
    return false;
#endif
}

InfoProcesador::Fabricante InfoProcesador::FabricanteDeTexto(const char* texto12)
{
    static const struct {
        const char* texto;
        Fabricante codigo;
    } conocidos[] = {
        {"AuthenticAMD", AMD}, {"GenuineIntel", INTEL}, {"CyrixInstead", CYRIX}, {"CentaurHauls", CENTAUR}};
    for (const auto& f : conocidos)
        if (std::memcmp(texto12, f.texto, 12) == 0) return f.codigo;
    return OTRO;
}

int32_t InfoProcesador::ClasificaProcesador(Fabricante fabricante, uint32_t firma)
{
    const uint32_t familia = (firma >> 8) & 0xF;
    const uint32_t modelo = (firma >> 4) & 0xF;
    switch (fabricante) {
    case AMD:
        if (familia <= 4) return DESCONOCIDO;
        return familia == 5 ? QUINTA_GENERACION : SEXTA_GENERACION;
    case INTEL:
        if (familia <= 4) return DESCONOCIDO;
        if (familia == 5) return QUINTA_GENERACION;
        if (familia == 6) return modelo <= 6 ? QUINTA_GENERACION : SEXTA_GENERACION;
        return SEXTA_GENERACION;
    default: return DESCONOCIDO;
    }
}

int InfoProcesador::Identifica()
{
    identificado = false;
    clase = DESCONOCIDO;
    char texto[12];
    uint32_t firma = 0;
    if (ConsultaCpuid(texto, firma)) clase = ClasificaProcesador(FabricanteDeTexto(texto), firma);
    identificado = true;
    return 0;
}
