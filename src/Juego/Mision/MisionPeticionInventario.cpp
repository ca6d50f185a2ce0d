#include "Juego/Interfaz/PeticionInventario.h"
#include "Juego/Mision/Mision.h"
#include "utils/GestorVentanas.h"

namespace {

// Made again for the two characters and hung from the root window of the mission's windows; a
// pop-up that cannot be made leaves nothing behind.
template <class Ventana>
void Abre(std::unique_ptr<Ventana>& peticion, SupraInterfaz* interfaz, GestorVentanas* ventanas, Bicho* personaje,
          Bicho* otro)
{
    peticion.reset();
    auto nueva = std::make_unique<Ventana>(interfaz);
    if (nueva->Crea() != 0) return;
    nueva->SetPersonajes(personaje, otro);
    peticion = std::move(nueva);
    if (V_Ventana* raiz = ventanas ? ventanas->GetRaiz() : nullptr) raiz->AnadeHijo(peticion.get());
}

template <class Ventana>
void Cierra(std::unique_ptr<Ventana>& peticion)
{
    if (!peticion) return;
    if (V_Ventana* padre = peticion->GetPadre()) padre->QuitaHijo(peticion.get());
    peticion.reset();
}

}  // namespace

void Mision::AbrePeticionInventario(Bicho* personaje, Bicho* otro)
{
    Cierra(peticionEspera);
    Abre(peticionEspera, Interfaz.get(), Ventanas.get(), personaje, otro);
}

void Mision::AbrePeticionInventario2(Bicho* personaje, Bicho* otro)
{
    Cierra(peticionRespuesta);
    Abre(peticionRespuesta, Interfaz.get(), Ventanas.get(), personaje, otro);
}

void Mision::CierraPeticionInventario() { Cierra(peticionEspera); }
void Mision::CierraPeticionInventario2() { Cierra(peticionRespuesta); }
