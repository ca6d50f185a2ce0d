#include "Juego/Mundo/CargaMundoMision.h"

#include <cstdio>
#include <cstring>

#include "Juego/Mundo/Mundo.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

void InformaCargaMundo(const char* formato, ...);

namespace {

// The data file of the mission folder; null (with a line saying why) when the name is unsafe or
// the file is missing or does not parse.
FicheroDatos* CargaFichero(const char* carpeta, const char* nombre)
{
    char ruta[2 * TAM_NOMBRE_FICHERO_MISION];
    if (!IsNombreDatosSeguro(carpeta) || !IsNombreDatosSeguro(nombre) ||
        std::strlen(carpeta) + std::strlen(nombre) >= size_t(TAM_NOMBRE_FICHERO_MISION)) {
        InformaCargaMundo("World: the mission file name \"%s%s\" is refused\n", carpeta, nombre);
        return nullptr;
    }
    std::snprintf(ruta, sizeof ruta, "%s%s", carpeta, nombre);
    FicheroDatos* fichero = g_GestorFicherosDatos ? g_GestorFicherosDatos->Carga(ruta, nullptr) : nullptr;
    if (!fichero) InformaCargaMundo("World: the mission file %s is missing or cannot be read\n", ruta);
    return fichero;
}

}  // namespace

int32_t CargaMundoMision(Mundo& mundo, const char* carpeta, const char* fichero)
{
    if (!carpeta || !fichero) return 1;
    FicheroDatos* mision = CargaFichero(carpeta, fichero);
    if (!mision) return 1;
    const NodoDatos* raiz = mision->GetRaiz();
    const NodoDatos* m = raiz ? raiz->GetHijo("MUNDO") : nullptr;
    FicheroDatos* base = nullptr;
    int32_t error = 0;
    if (!m) {
        InformaCargaMundo("World: the mission file %s%s has no MUNDO section\n", carpeta, fichero);
        error = 1;
    } else if (raiz->GetHijo("BAS")) {
        char nombreBase[TAM_NOMBRE_FICHERO_MISION] = {};
        raiz->GetCadena("BAS", nombreBase, sizeof nombreBase, "");
        base = CargaFichero(carpeta, nombreBase);
        if (!base) error = 1;
    }
    const NodoDatos* b = base && base->GetRaiz() ? base->GetRaiz()->GetHijo("MUNDO") : nullptr;
    if (base && !b) {
        InformaCargaMundo("World: the base file of %s%s has no MUNDO section\n", carpeta, fichero);
        error = 1;
    }
    if (!error) error = !mundo.Carga(m, b, carpeta);
    if (base) g_GestorFicherosDatos->LiberaFichero(base);
    g_GestorFicherosDatos->LiberaFichero(mision);
    return error ? 1 : 0;
}
