#include "Juego/Interfaz/TeclasPersonajes.h"

#include <strings.h>

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Interfaz/NombresElementos.h"

namespace {

const FilaTeclaPersonaje s_Filas[NUM_TECLAS_PERSONAJE] = {
    {'1', ALIADO_COMANDO, "CARACOMANDO", "COMANDO"},
    {'2', ALIADO_FRANCOTIRADOR, "CARAFRANCOTIRADOR", "FRANCOTIRADOR"},
    {'3', ALIADO_LANCHERO, "CARALANCHERO", "LANCHERO"},
    {'4', ALIADO_ARTIFICIERO, "CARAARTIFICIERO", "ARTIFICIERO"},
    {'5', ALIADO_CONDUCTOR, "CARACONDUCTOR", "CONDUCTOR"},
    {'6', ALIADO_ESPIA, "CARAESPIA", "ESPIA"},
    {'7', ALIADO_MIRELDA, "CARAMIRELDA", "MIRELDA"},
    {'8', ALIADO_RATERO, "CARARATERO", "RATERO"},
    {'9', ALIADO_BRUNDO, "CARABRUNDO", "BRUNDO"},
    {'9', ALIADO_TARBEK, "CARATARBEK", "TARBEK"},
};

// The first row of the key whose character is in the roster.
const FilaTeclaPersonaje* FilaPresentePorTecla(int32_t tecla)
{
    for (const FilaTeclaPersonaje& f : s_Filas)
        if (f.tecla == tecla && GetBichoPlantilla(f.identidad) != nullptr) return &f;
    return nullptr;
}

const FilaTeclaPersonaje* FilaPorIdentidad(int32_t identidad)
{
    for (const FilaTeclaPersonaje& f : s_Filas)
        if (f.identidad == identidad) return &f;
    return nullptr;
}

const FilaTeclaPersonaje* FilaPorNombre(const char* nombre)
{
    if (nombre == nullptr) return nullptr;
    for (const FilaTeclaPersonaje& f : s_Filas)
        if (strcasecmp(f.nombre, nombre) == 0) return &f;
    return nullptr;
}

}  // namespace

const FilaTeclaPersonaje* GetFilaTeclaPersonaje(int32_t fila)
{
    return fila >= 0 && fila < NUM_TECLAS_PERSONAJE ? &s_Filas[fila] : nullptr;
}

int32_t GetIdentidadPorTecla(int32_t tecla)
{
    const FilaTeclaPersonaje* f = FilaPresentePorTecla(tecla);
    return f ? f->identidad : 0;
}

const char* GetNombrePorTecla(int32_t tecla)
{
    const FilaTeclaPersonaje* f = FilaPresentePorTecla(tecla);
    return f ? f->nombre : nullptr;
}

const char* GetNombrePorIdentidad(int32_t identidad)
{
    const FilaTeclaPersonaje* f = FilaPorIdentidad(identidad);
    return f ? f->nombre : nullptr;
}

int32_t GetElementoCaraPorIdentidad(int32_t identidad)
{
    const FilaTeclaPersonaje* f = FilaPorIdentidad(identidad);
    return f ? GetIndiceElementoInterfaz(f->elementoCara) : 0;
}

int32_t GetIdentidadPorNombreTabla(const char* nombre)
{
    const FilaTeclaPersonaje* f = FilaPorNombre(nombre);
    return f ? f->identidad : 0;
}

int32_t GetTeclaPorNombre(const char* nombre)
{
    const FilaTeclaPersonaje* f = FilaPorNombre(nombre);
    return f ? f->tecla : 0;
}

bool VaDespues(const char* nombreA, const char* nombreB)
{
    return GetTeclaPorNombre(nombreA) > GetTeclaPorNombre(nombreB);
}
