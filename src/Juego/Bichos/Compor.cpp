#include "Juego/Bichos/Compor.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

#include "data/GrabaCarga.h"

Compor::~Compor() { DestruyeBase(); }

uint8_t Compor::DestruyeBase()
{
    const uint8_t antes = inicializado;
    inicializado = 0;
    return antes;
}

uint8_t Compor::Libera()
{
    const uint8_t antes = inicializado;
    inicializado = 0;
    return antes;
}

void Compor::RecibeEvento(int32_t, void*) {}

int32_t Compor::Inicializa(const NodoDatos*)
{
    Libera();
    inicializado = 1;
    dueno = nullptr;
    return 0;
}

int32_t Compor::InicializaDefecto()
{
    Libera();
    dueno = nullptr;
    inicializado = 1;
    return 0;
}

int32_t Compor::SetDueno(Bicho* nuevoDueno)
{
    if (dueno != nullptr) return 1;
    dueno = nuevoDueno;
    return 0;
}

void Compor::QuitaDueno() { dueno = nullptr; }

void Compor::AlAnadirObjeto(int32_t) {}

void Compor::AlQuitarObjeto(int32_t) {}

bool Compor::GetNombreArma(char* nombre)
{
    if (nombre != nullptr) nombre[0] = '\0';
    return false;
}

const char* Compor::GetTextoInfo() { return nullptr; }

char* Compor::GetNombre(char* buffer)
{
    if (buffer != nullptr) buffer[0] = '\0';
    return buffer;
}

bool Compor::GetTextoEstado(char*, int32_t) { return false; }

int32_t Compor::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) dueno = nullptr;
    bool inicial = inicializado != 0;
    // A save cut short fails here rather than leaving the fields half read.
    if (GrabaCargaValor(direccion, &inicial, flujo)) return 1;
    inicializado = inicial ? 1 : 0;
    if (!inicializado) return 0;
    return GrabaCargaBicho(direccion, &dueno, flujo);
}
