#include "Main/Arranque/SonidoPrograma.h"

#include <new>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/ArranqueDatos.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "data/Configuracion.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStatic.h"
#include "sound/GestorSonidosStream.h"
#include "sound/ServiciosSonido.h"

namespace {

constexpr uint32_t kFrecuencia = 22050, kBits = 16, kCanales = 2;
constexpr uint32_t kCanalesStatic = 16, kCanalesStream = 8;
constexpr const char* kCarpetaSonidos = "DATA\\SONIDOS\\";

// Deletes one of the program's published objects and takes it back.
template <class T>
void Borra(T* objeto)
{
    delete objeto;
    ServiciosGlobales::Publica<T>(nullptr);
}

void BorraGestores()
{
    Borra(g_GestorSonidosStream);
    Borra(g_GestorSonidosStatic);
    Borra(g_GestorDatosSonido);
    Borra(g_GestorMusica);
}

}  // namespace

int32_t CreaDispositivoSonido(int32_t estado)
{
    if (estado != 0) return estado;
    ServiciosGlobales::Publica<DispositivoSonido>(new (std::nothrow) DispositivoSonido);
    if (g_DispositivoSonido == nullptr) return 1;
    if (g_DispositivoSonido->Abre(kFrecuencia, kBits, kCanales) == 0 && !IsModoEspecialConfiguracion() &&
        g_Configuracion != nullptr)
        g_DispositivoSonido->SetVolumen(g_Configuracion->volGeneral);
    return 0;
}

int32_t CreaGestoresSonido(int32_t estado)
{
    if (estado != 0) return estado;
    ServiciosGlobales::Publica<GestorDatosSonido>(new (std::nothrow) GestorDatosSonido);
    ServiciosGlobales::Publica<GestorSonidosStatic>(new (std::nothrow) GestorSonidosStatic);
    ServiciosGlobales::Publica<GestorSonidosStream>(new (std::nothrow) GestorSonidosStream);
    ServiciosGlobales::Publica<GestorMusica>(new (std::nothrow) GestorMusica);
    if (g_GestorDatosSonido != nullptr && g_GestorSonidosStatic != nullptr && g_GestorSonidosStream != nullptr &&
        g_GestorMusica != nullptr && g_GestorDatosSonido->Inicializa(kCarpetaSonidos, kCarpetaSonidos) == 0 &&
        g_GestorSonidosStatic->Inicializa(g_DispositivoSonido, g_GestorDatosSonido, kCanalesStatic) == 0 &&
        g_GestorSonidosStream->Inicializa(g_DispositivoSonido, g_GestorDatosSonido, kCanalesStream) == 0 &&
        g_GestorMusica->Inicializa() == 0)
        return 0;
    BorraGestores();
    return 1;
}

void LiberaSonido()
{
    BorraGestores();  // each releases itself as it goes
    if (g_DispositivoSonido != nullptr) g_DispositivoSonido->Libera();
    Borra(g_DispositivoSonido);
}

void ActualizaSonido()
{
    if (g_GestorMusica != nullptr) g_GestorMusica->Actualiza();
    if (g_GestorSonidosStatic != nullptr) g_GestorSonidosStatic->Actualiza();
}

void AjustaVolumenesGestoresSonido()
{
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->AjustaVolumenes();
    if (g_GestorSonidosStatic != nullptr) g_GestorSonidosStatic->AjustaVolumenes();
}

void SonidoAplicacionPrograma::PausaTodo()
{
    if (g_GestorSonidosStatic != nullptr) g_GestorSonidosStatic->PausaTodo();
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->PausaTodo();
}

void SonidoAplicacionPrograma::ReanudaTodo()
{
    if (g_GestorSonidosStatic != nullptr) g_GestorSonidosStatic->ReanudaTodo();
    if (g_GestorSonidosStream != nullptr) g_GestorSonidosStream->ReanudaTodo();
}

void SonidoAplicacionPrograma::ParaMusica()
{
    if (g_GestorMusica != nullptr) g_GestorMusica->ParaTodo();
}
