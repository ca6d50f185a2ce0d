#include "net/DuenosPersonajes.h"

#include <strings.h>

#include "net/ConexionRed.h"

const char* const NombresPersonajesRed[kNumPersonajesRed] = {
    "ESPIA",       "MIRELDA",  "COMANDO", "FRANCOTIRADOR", "CONDUCTOR",
    "ARTIFICIERO", "LANCHERO", "RATERO",  "BRUNDO",        "TARBEK",
};

int32_t GetIndiceComando(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t i = 0; i < kNumPersonajesRed; ++i)
        if (strcasecmp(nombre, NombresPersonajesRed[i]) == 0) return i;
    return -1;
}

int32_t DuenosPersonajes::Inicializa()
{
    partidaRed = false;
    propiedad = false;
    versus = 0;
    versus2 = 0;
    ladoLocal = -1;
    for (int32_t& d : duenos) d = -1;
    inicializado = true;
    return 0;
}

void DuenosPersonajes::Limpia()
{
    partidaRed = false;
    propiedad = false;
    versus = 0;
    versus2 = 0;
}

int32_t DuenosPersonajes::GetJugadorLocal() const
{
    if (!partidaRed) return 0;
    return conexion != nullptr ? static_cast<int32_t>(conexion->GetIdLocal()) : 0;
}

bool DuenosPersonajes::IsComandoLocal(const char* nombre) const
{
    const int32_t indice = GetIndiceComando(nombre);
    if (!propiedad || indice < 0) return true;
    return duenos[indice] == (partidaRed ? GetJugadorLocal() : 0);
}

int32_t DuenosPersonajes::SetJugadorDeComando(const char* nombre, int32_t jugador)
{
    const int32_t indice = GetIndiceComando(nombre);
    if (indice >= 0) duenos[indice] = jugador;
    return indice;
}

int32_t DuenosPersonajes::GetJugadorDeComando(const char* nombre) const { return GetJugador(GetIndiceComando(nombre)); }

int32_t DuenosPersonajes::GetJugador(int32_t indice) const
{
    return indice >= 0 && indice < kNumPersonajesRed ? duenos[indice] : -1;
}

bool DuenosPersonajes::IsAnfitrionOLocal() const
{
    return !partidaRed || (conexion != nullptr && conexion->IsAnfitrion());
}

bool DuenosPersonajes::IsControlLocalPermitido() const
{
    if (!partidaRed || !propiedad) return true;
    const int32_t local = GetJugadorLocal();
    for (int32_t d : duenos)
        if (d == local) return true;
    return false;
}

void DuenosPersonajes::Empieza(int32_t ladoNuevo, const int32_t* duenosNuevos, bool versus1, bool versusDos)
{
    propiedad = true;
    ladoLocal = ladoNuevo;
    versus = versus1 ? 1 : 0;
    versus2 = versusDos ? 1 : 0;
    if (duenosNuevos != nullptr)
        for (int32_t i = 0; i < kNumPersonajesRed; ++i) duenos[i] = duenosNuevos[i];
}
