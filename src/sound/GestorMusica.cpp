#include "sound/GestorMusica.h"

#include "sound/GestorSonidosStream.h"

GestorMusica* g_GestorMusica = nullptr;

int32_t GestorMusica::Inicializa()
{
    inicializado = true;
    return 0;
}

void GestorMusica::Libera() { inicializado = false; }

uint32_t GestorMusica::Reproduce(const char* nombre, float volumen, uint32_t inicio)
{
    return g_GestorSonidosStream != nullptr ? g_GestorSonidosStream->Reproduce(nombre, 0, volumen, inicio) : 0;
}

void GestorMusica::Pausa(uint32_t manejador)
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->Pausa(manejador);
}

void GestorMusica::Reanuda(uint32_t manejador)
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->Reanuda(manejador);
}

void GestorMusica::SetVolumen(uint32_t manejador, float volumen)
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->SetVolumen(manejador, volumen);
}

bool GestorMusica::IsActivo(uint32_t manejador)
{
    return g_GestorSonidosStream != nullptr && g_GestorSonidosStream->IsActivo(manejador);
}

int32_t GestorMusica::GetPosicion(uint32_t manejador)
{
    return g_GestorSonidosStream != nullptr ? g_GestorSonidosStream->GetPosicion(manejador) : -1;
}

void GestorMusica::ParaTodo()
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->ParaTodo();
}

void GestorMusica::VaciaTodo()
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->VaciaTodo();
}

void GestorMusica::Actualiza()
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->Actualiza();
}

int32_t GestorMusica::PintaEstado(GELienzo& lienzo, int32_t y)
{
    if (g_GestorSonidosStream == nullptr) return y;
    g_GestorSonidosStream->SetFilaEstado(y);
    return g_GestorSonidosStream->PintaEstado(lienzo);
}

uint32_t ReproduceMusica(const char* nombre, float volumen, uint32_t inicio)
{
    return g_GestorSonidosStream != nullptr
               ? g_GestorSonidosStream->Reproduce(nombre, GestorSonidosStream::FLAG_BUCLE, volumen, inicio)
               : 0;
}

uint32_t ReproduceSonidoMusica(const char* nombre, float volumen)
{
    return g_GestorSonidosStream != nullptr ? g_GestorSonidosStream->Reproduce(nombre, 0, volumen, 0) : 0;
}

void PararSonidoMusica(uint32_t manejador)
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->Para(manejador);
}
