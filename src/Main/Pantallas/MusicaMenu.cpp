#include "Main/Pantallas/MusicaMenu.h"

#include "data/Configuracion.h"
#include "sound/GestorMusica.h"

namespace {

// Without options the defaults hold: music on at full volume.
bool MusicaActivada() { return g_Configuracion == nullptr || g_Configuracion->musicaJuego; }
float VolumenMusica() { return g_Configuracion != nullptr ? g_Configuracion->volMusicaJuego : 1.0f; }

}  // namespace

void MusicaMenu::Actualiza()
{
    if (g_GestorMusica == nullptr) return;
    if (!MusicaActivada()) {
        Para();
        return;
    }
    if (manejador != 0 && g_GestorMusica->IsActivo(manejador)) return;
    manejador = ReproduceMusica(NOMBRE, VolumenMusica(), 0);
}

void MusicaMenu::Para()
{
    if (g_GestorMusica == nullptr) return;
    if (manejador != 0) PararSonidoMusica(manejador);
    manejador = 0;
}

void MusicaMenu::SetVolumen(float volumen)
{
    if (g_GestorMusica != nullptr && manejador != 0) g_GestorMusica->SetVolumen(manejador, volumen);
}
