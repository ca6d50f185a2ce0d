#include "Juego/Geometria/FlagsPoligono.h"

#include <cctype>

const NombreFlag TablaFlagsPoligono[5] = {
    {"TRANSITABLE", POLIGONO_TRANSITABLE},     {"OCLUSOR", POLIGONO_OCLUSOR},
    {"NOVISTAS", POLIGONO_NOVISTAS},           {"SOLOAGACHADO", POLIGONO_SOLOAGACHADO},
    {"OCLUSOREXPLOS", POLIGONO_OCLUSOREXPLOS},
};

const char* const NombresTerreno[5] = {"TIERRA", "NIEVE", "AGUA", "ORILLA", "SUBMARINO"};

const NombreFlag TrazaFlagsPoligono[28] = {
    {" TRANSIT.", POLIGONO_TRANSITABLE},
    {" OCLUSOR.", POLIGONO_OCLUSOR},
    {" DOBLE.", POLIGONO_SUPERIOR},
    {" NO_DIBU_VISTA.", POLIGONO_NOVISTAS},
    {" SOLO_AGACH.", POLIGONO_SOLOAGACHADO},
    {" OCLUSOR EXPLO.", POLIGONO_OCLUSOREXPLOS},
    {" RALENTIZA.", POLIGONO_RALENTIZA},
    {" ENTERRABLE.", POLIGONO_ENTERRABLE},
    {" ESCALERA.", POLIGONO_ESCALERA},
    {" DEJAN_HUELLAS.", POLIGONO_DEJAN_HUELLAS},
    {" ALAMBRADA.", POLIGONO_ALAMBRADA},
    {" SOLO CANIJOS.", POLIGONO_SOLO_CANIJOS},
    {" SECTOR-VALLA.", POLIGONO_SECTOR_VALLA},
    {" VALLA-OCLUSORA.", POLIGONO_VALLA_OCLUSORA},
    {" SOMBRA.", POLIGONO_SOMBRA},
    {" HASTA TECHO.", POLIGONO_HASTA_TECHO},
    {" FUERA_MAPA.", POLIGONO_FUERA_MAPA},
    {" NO_ACANTILADO.", POLIGONO_NO_ACANTILADO},
    {" CUBIERTO.", POLIGONO_CUBIERTO},
    {" FUERA DE MUNDO.", POLIGONO_FUERA_DE_MUNDO},
    {" HAY BICHOS ESQUIV.", POLIGONO_HAY_BICHOS_ESQUIVAR},
    {" AUTOTRANSFER PEATONES.", POLIGONO_AUTOTRANSFER_PEATONES},
    {" AUTOTRANSFER VEHICULOS.", POLIGONO_AUTOTRANSFER_VEHICULOS},
    {" SECTOR-PUERTA-INTERIOR", POLIGONO_PUERTA_INTERIOR},
    {" FAROLA.", POLIGONO_FAROLA},
    {" PROX-INTRANS.", POLIGONO_PROX_INTRANSITABLE},
    {" INTR_VEHICULOS.", POLIGONO_INTRANSITABLE_VEHICULOS},
    {" COLCHONETA.", POLIGONO_COLCHONETA},
};

const NombreFlag TrazaFlagsTramo[9] = {
    {"ESCALABLE ", TRAMO_ESCALABLE},
    {"\t090 Escala:\t990", TRAMO_ESCALA},
    {"GANCHO-USABLE ", TRAMO_GANCHO_USADO},
    {"BAJADA ", TRAMO_BAJADA},
    {"ENCARAMABLE ", TRAMO_ENCARAMABLE},
    {"SOLIDA ", TRAMO_SOLIDA},
    {"GOLPEABLE ", TRAMO_GOLPEABLE},
    {"ESCALA-DESPLEGABLE ", TRAMO_ESCALA_DESPLEGABLE},
    {"GANCHO-COLGABLE ", TRAMO_GANCHO_COLGABLE},
};

namespace {

bool IgualesSinCaso(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

}  // namespace

uint32_t GetFlagPoligonoPorNombre(const char* nombre, int32_t* error)
{
    if (nombre)
        for (const NombreFlag& fila : TablaFlagsPoligono)
            if (IgualesSinCaso(fila.nombre, nombre)) {
                if (error) *error = 0;
                return fila.valor;
            }
    if (error) *error = 1;
    return 0;
}
