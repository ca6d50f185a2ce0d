#include "EngineGrafico/Escena/BuscaValorArboles.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

#include <string>

NodoDatos* BuscaValorEnArboles(const NodoDatos* primero, const NodoDatos* segundo, const char* clave)
{
    if (segundo != nullptr) {
        NodoDatos* hijo = segundo->GetHijo(clave);
        if (hijo != nullptr) return hijo;
    }
    return primero != nullptr ? primero->GetHijo(clave) : nullptr;
}

bool BuscaValorEnDosClaves(const NodoDatos* nodo, const char* claveInline, const char* claveFichero,
                           const char* carpeta, NodoDatos*& resultado, FicheroDatos*& fichero)
{
    fichero = nullptr;
    resultado = nodo != nullptr ? nodo->GetHijo(claveInline) : nullptr;
    const NodoDatos* nombre = nodo != nullptr ? nodo->GetHijo(claveFichero) : nullptr;
    if (nombre == nullptr) return false;
    char texto[261];
    nombre->ValorCadena(texto, sizeof texto);
    const std::string ruta = std::string(carpeta != nullptr ? carpeta : "") + texto;
    if (!IsRutaDatosSegura(ruta.c_str()) || g_GestorFicherosDatos == nullptr) return false;
    FicheroDatos* cargado = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (cargado == nullptr) return false;
    resultado = cargado->GetRaiz();
    fichero = cargado;
    return true;
}
