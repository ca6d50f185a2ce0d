// The fixed columns of the physical sound code table, in table order. "ARR1" to "ARR4", "MUE1"
// and "MUE2" have a second row that a search never reaches (the first match wins).
#include "sound/GestorSndFis.h"

#include <array>

#include "sound/GestorDatosSonido.h"

namespace {

struct FilaFija {
    char codigo[5];
    uint8_t repetible;
    int32_t intervalo;
};

constexpr FilaFija FILAS[GestorSndFis::NUM_FILAS] = {
    {"PIST", 1, 250},   {"RPIS", 1, 250},   {"DRFL", 1, 250},   {"RRFL", 1, 250},   {"RRF2", 1, 250},
    {"DMEL", 1, 350},   {"RMEL", 1, 350},   {"DMEP", 1, 350},   {"RMEP", 1, 350},   {"DMET", 1, 350},
    {"RMET", 1, 350},   {"DRFS", 1, 250},   {"CUCH", 1, 250},   {"CUCC", 1, 250},   {"DTNK", 1, 0},
    {"PING", 1, 250},   {"PIN1", 1, 250},   {"PIN2", 1, 250},   {"PIN3", 1, 250},   {"DESR", 1, 250},
    {"ENF1", 1, 250},   {"ENF2", 1, 250},   {"ENM1", 1, 250},   {"DISB", 1, 250},   {"LLA1", 1, 0},
    {"LLA2", 1, 0},     {"ENFB", 1, 0},     {"EXCA", 1, 0},     {"EXB1", 1, 0},     {"EXB2", 1, 0},
    {"EXAG", 1, 0},     {"EXVE", 1, 0},     {"EXGR", 1, 0},     {"PAT1", 1, 0},     {"PAT2", 1, 0},
    {"PAT3", 1, 0},     {"PAT4", 1, 0},     {"PAN1", 1, 0},     {"PAN2", 1, 0},     {"PAN3", 1, 0},
    {"PAN4", 1, 0},     {"PAG1", 1, 0},     {"PAG2", 1, 0},     {"PAG3", 1, 0},     {"PAG4", 1, 0},
    {"PAH1", 1, 0},     {"PAH2", 1, 0},     {"PAH3", 1, 0},     {"PAH4", 1, 0},     {"PAH5", 1, 0},
    {"PAM1", 1, 0},     {"PAM2", 1, 0},     {"PAM3", 1, 0},     {"PAM4", 1, 0},     {"PAM5", 1, 0},
    {"PAM6", 1, 0},     {"PAM7", 1, 0},     {"PAAS", 1, 0},     {"PAA1", 1, 0},     {"PAA2", 1, 0},
    {"PAA3", 1, 0},     {"PAA4", 1, 0},     {"PAA5", 1, 0},     {"ARRS", 1, 0},     {"ARR1", 1, 0},
    {"ARR2", 1, 0},     {"ARR3", 1, 0},     {"ARR4", 1, 0},     {"ARRC", 1, 0},     {"SAHI", 1, 0},
    {"SAAS", 1, 0},     {"SAMA", 1, 0},     {"CACU", 1, 0},     {"CAC2", 1, 0},     {"CAC3", 1, 0},
    {"ZAMB", 1, 0},     {"ETRR", 1, 0},     {"SOLP", 1, 0},     {"SOLL", 1, 0},     {"SOLA", 1, 0},
    {"ARR1", 1, 0},     {"ARR2", 1, 0},     {"ARR3", 1, 0},     {"ARR4", 1, 0},     {"PSM1", 1, 0},
    {"PSM2", 1, 0},     {"PSM3", 1, 0},     {"PSM4", 1, 0},     {"PAZ1", 1, 0},     {"PAZ2", 1, 0},
    {"PAZ3", 1, 0},     {"PAZ4", 1, 0},     {"PMR1", 1, 0},     {"PMR2", 1, 0},     {"PMR3", 1, 0},
    {"PMR4", 1, 0},     {"PUNE", 1, 0},     {"PORR", 1, 0},     {"TOCT", 1, 0},     {"PUCA", 1, 0},
    {"PUCL", 1, 0},     {"PUCM", 1, 0},     {"PUWL", 1, 0},     {"PUTK", 1, 0},     {"PUAL", 1, 0},
    {"DERB", 1, 0},     {"BUZ1", 1, 0},     {"BUZ2", 1, 0},     {"BUZ3", 1, 0},     {"NDR1", 1, 0},
    {"NDR2", 1, 0},     {"NDR4", 1, 0},     {"REMR", 1, 0},     {"TCTC", 1, 0},     {"CEPO", 1, 0},
    {"ARPN", 1, 0},     {"CAMU", 1, 0},     {"REPA", 1, 0},     {"TIR1", 1, 0},     {"TIR2", 1, 0},
    {"AGLE", 1, 0},     {"AGL1", 1, 0},     {"AGL2", 1, 0},     {"SILB", 1, 0},     {"SOPL", 1, 0},
    {"SOP2", 1, 0},     {"TRBK", 1, 0},     {"PER1", 1, 0},     {"PER2", 1, 250},   {"ELF1", 1, 0},
    {"ELF2", 1, 0},     {"ELF3", 1, 0},     {"PNGN", 1, 0},     {"MORS", 1, 0},     {"RATA", 1, 0},
    {"LADA", 1, 0},     {"RIOS", 1, 0},     {"RIO2", 1, 0},     {"VIE1", 1, 0},     {"VIE2", 1, 0},
    {"VIE3", 1, 0},     {"RAN1", 1, 0},     {"RAN2", 1, 0},     {"PAJ1", 1, 0},     {"PAJ2", 1, 0},
    {"PAJ3", 1, 0},     {"PAJ4", 1, 0},     {"PAJ5", 1, 0},     {"PAJ6", 1, 0},     {"PAJ7", 1, 0},
    {"MOS1", 1, 0},     {"MOS2", 1, 0},     {"MOS3", 1, 0},     {"MAR0", 1, 0},     {"MAR1", 1, 0},
    {"GRI1", 1, 0},     {"GRI2", 1, 0},     {"GAV1", 1, 0},     {"GAV2", 1, 0},     {"GAV3", 1, 0},
    {"CIGA", 1, 0},     {"LLU1", 1, 0},     {"LLU2", 1, 0},     {"LLU3", 1, 0},     {"TRU1", 1, 0},
    {"TRU2", 1, 0},     {"TRU3", 1, 0},     {"MEC1", 1, 0},     {"MEC2", 1, 0},     {"MEC3", 1, 0},
    {"MEC4", 1, 0},     {"PRTO", 1, 0},     {"FUE1", 1, 0},     {"FUE2", 1, 0},     {"INSE", 1, 0},
    {"FUEN", 1, 0},     {"CAMO", 1, 0},     {"CAAR", 1, 0},     {"CAPD", 1, 0},     {"CAPN", 1, 0},
    {"CAIN", 1, 0},     {"TORR", 1, 0},     {"TKMO", 1, 0},     {"TKAR", 1, 0},     {"TKPD", 1, 0},
    {"TKPN", 1, 0},     {"WLMO", 1, 0},     {"WLAR", 1, 0},     {"WLPD", 1, 0},     {"WLPN", 1, 0},
    {"INFL", 1, 0},     {"DINF", 1, 0},     {"PCHA", 1, 0},     {"DWIL", 1, 0},     {"DEWI", 1, 0},
    {"LMMO", 1, 0},     {"LMAR", 1, 0},     {"LMPD", 1, 0},     {"LMPN", 1, 0},     {"SCHZ", 1, 0},
    {"ARRH", 1, 0},     {"AVAR", 1, 0},     {"AVVO", 1, 0},     {"AVAT", 1, 0},     {"ALRM", 1, 0},
    {"DECO", 1, 0},     {"MOCH", 1, 0},     {"ENGN", 1, 0},     {"DEEN", 1, 0},     {"BOTO", 1, 0},
    {"CLI1", 1, 0},     {"CLI2", 1, 0},     {"MATA", 1, 0},     {"HERI", 1, 0},     {"HER1", 1, 0},
    {"HER2", 1, 0},     {"HER3", 1, 0},     {"HER4", 1, 0},     {"ALAR", 1, 0},     {"ALTO", 1, 0},
    {"VMUE", 1, 600},   {"FASE", 0, 0},     {"MENU", 0, 0},     {"PUFU", 1, 0},     {"ABPT", 1, 0},
    {"CEPU", 1, 0},     {"PTZO", 1, 0},     {"AMW1", 1, 0},     {"AMW2", 1, 0},     {"AMW3", 1, 0},
    {"AWE1", 1, 0},     {"AWE2", 1, 0},     {"AWE3", 1, 0},     {"CCAE", 1, 0},     {"ESF1", 1, 0},
    {"ESF2", 1, 0},     {"ESF3", 1, 0},     {"ESF4", 1, 0},     {"DME2", 1, 0},     {"MUE1", 1, 0},
    {"MUE2", 1, 0},     {"PAJ8", 1, 0},     {"PSF1", 1, 0},     {"PSF2", 1, 0},     {"PSF3", 1, 0},
    {"PSF4", 1, 0},     {"PIS2", 1, 0},     {"RTAP", 1, 0},     {"RS2E", 1, 0},     {"DRF2", 1, 0},
    {"DRF3", 1, 0},     {"DRF4", 1, 0},     {"TENA", 1, 0},     {"VIEN", 1, 0},     {"MUE1", 1, 0},
    {"MUE2", 1, 0},     {"MUE3", 1, 0},     {"MUE4", 1, 0},     {"TOR1", 1, 0},     {"TOR2", 1, 0},
    {"LLV1", 1, 0},     {"TRN1", 1, 0},     {"TRN2", 1, 0},     {"TRN3", 1, 0},     {"QUE1", 1, 0},
    {"QUE2", 1, 0},     {"RING", 1, 0},     {"ROSA", 1, 0},     {"AL01", 1, 10000}, {"AL02", 1, 10000},
    {"AL03", 1, 10000}, {"AL04", 0, 0},     {"AL05", 0, 0},     {"AL06", 0, 0},     {"AL07", 1, 10000},
    {"AL08", 0, 0},     {"AL09", 1, 10000}, {"AL10", 0, 0},     {"AL11", 1, 10000}, {"AL12", 1, 10000},
    {"AL13", 1, 10000}, {"AL14", 1, 10000}, {"AL15", 1, 10000}, {"JP01", 1, 10000}, {"JP02", 1, 10000},
    {"JP03", 1, 10000}, {"JP04", 0, 0},     {"JP05", 0, 0},     {"JP06", 0, 0},     {"JP07", 1, 10000},
    {"JP08", 0, 0},     {"JP09", 1, 10000}, {"JP10", 0, 0},     {"JP11", 1, 10000}, {"JP12", 1, 10000},
    {"JP13", 1, 10000}, {"JP14", 1, 10000}, {"JP15", 1, 10000}, {"TRMA", 1, 0},     {"TRPI", 0, 0},
    {"BRUN", 1, 0},     {"TO01", 0, 0},     {"TO02", 0, 0},     {"TO03", 0, 0},     {"SMTO", 0, 0},
    {"SMAC", 0, 0},     {"ESE1", 0, 0},     {"ESE2", 0, 0},     {"ESE3", 0, 0},     {"ESMA", 0, 0},
    {"ESVA", 0, 0},     {"MIE1", 0, 0},     {"MIE2", 0, 0},     {"MIE3", 0, 0},     {"LARE", 0, 0},
    {"MOQU", 0, 0},     {"MOTO", 0, 0},     {"MOD1", 0, 0},     {"MOD2", 0, 0},     {"PUC2", 0, 0},
    {"PUC3", 0, 0},     {"PFC1", 0, 0},     {"PFC2", 0, 0},     {"PFC3", 0, 0},     {"PFC4", 0, 0},
    {"PFC5", 0, 0},     {"PEC1", 0, 0},     {"PEC2", 0, 0},     {"PEC3", 0, 0},     {"PHC1", 0, 0},
    {"PHC2", 0, 0},     {"PHC3", 0, 0},     {"BUJ1", 0, 0},     {"BUJ2", 0, 0},     {"BUJ3", 0, 0},
    {"BUJ4", 0, 0},     {"BUJ5", 0, 0},     {"BUJ6", 0, 0},     {"MPL1", 0, 0},     {"MPL2", 0, 0},
    {"MPL3", 0, 0},     {"MPL4", 0, 0},     {"MPJ1", 0, 0},     {"MPJ2", 0, 0},     {"MPJ3", 0, 0},
};

std::array<FilaSonidoFisico, GestorSndFis::NUM_FILAS> ConstruyeTabla()
{
    std::array<FilaSonidoFisico, GestorSndFis::NUM_FILAS> t{};
    for (size_t i = 0; i < t.size(); ++i) {
        t[i].codigo = GestorDatosSonido::Codigo(FILAS[i].codigo);
        t[i].repetible = FILAS[i].repetible;
        t[i].intervalo = FILAS[i].intervalo;
    }
    return t;
}

}  // namespace

const FilaSonidoFisico* GestorSndFis::GetTablaFija()
{
    static const std::array<FilaSonidoFisico, NUM_FILAS> tabla = ConstruyeTabla();
    return tabla.data();
}
