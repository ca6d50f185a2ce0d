#include "Main/Input/ReproductorInputLector.h"

#include <cstdlib>

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "data/Fichero.h"

void LectorLineas::SetFichero(Fichero* f)
{
    fichero = f;
    hayDevuelta = false;
    devuelta.clear();
}

// A read that moves nothing forward found the end of the file.
bool LectorLineas::Lee(std::string& linea)
{
    if (hayDevuelta) {
        hayDevuelta = false;
        linea = std::move(devuelta);
        devuelta.clear();
        return true;
    }
    linea.clear();
    if (fichero == nullptr) return false;
    char buffer[LIMITE + 1] = {};
    const int32_t antes = fichero->Posicion();
    fichero->LeeLinea(buffer, static_cast<int32_t>(sizeof buffer));
    if (fichero->Posicion() == antes) return false;
    linea = buffer;
    return true;
}

void LectorLineas::Devuelve(const std::string& linea)
{
    devuelta = linea;
    hayDevuelta = true;
}

int32_t LeeEnteros(const char* texto, int32_t* valores, int32_t maximo)
{
    if (texto == nullptr) return 0;
    int32_t n = 0;
    const char* p = texto;
    while (n < maximo) {
        char* finNumero = nullptr;
        const long long v = std::strtoll(p, &finNumero, 10);
        if (finNumero == p) break;
        valores[n++] = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
        p = finNumero;
    }
    return n;
}

bool RutaEnSalida(const char* nombre, std::string& ruta)
{
    // The same rule as a path read from data; the name then goes under the output folder only.
    if (!IsRutaDatosSegura(nombre)) return false;
    ruta = std::string("OUTPUT\\") + nombre;
    return true;
}

void CierraFlujo(Fichero*& fichero)
{
    if (fichero != nullptr) {
        fichero->Cierra();
        delete fichero;
    }
    fichero = nullptr;
}

std::string NombreDesnudo(const char* ruta)
{
    if (ruta == nullptr) return {};
    const std::string texto(ruta);
    const size_t barra = texto.find_last_of("\\/");
    return barra == std::string::npos ? texto : texto.substr(barra + 1);
}
