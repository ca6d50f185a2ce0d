// The animator classes a bicho's "ANIMADOR" node and the saves name, and the footprint actions
// saved by class name. The order is the index order.
#include "Juego/Animadores/AccionesPisadas.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Registros/Registros.h"

namespace {

EntradaRegistro<Animador> s_animadores[] = {
    EntradaPendiente<Animador>("AnimadorSimple"),
    EntradaPendiente<Animador>("AnimadorHumano"),
    EntradaPendiente<Animador>("AnimadorVehiculo"),
    EntradaPendiente<Animador>("AnimadorVehiculoWillis"),
    EntradaPendiente<Animador>("AnimadorVehiculoCamion"),
    EntradaPendiente<Animador>("AnimadorVehiculoTanque"),
    EntradaPendiente<Animador>("AnimadorVehiculoAscensor"),
    EntradaPendiente<Animador>("AnimadorArmaEstatica"),
    EntradaPendiente<Animador>("AnimadorArmaEstaticaCanion"),
    EntradaPendiente<Animador>("AnimadorAnimal"),
    EntradaPendiente<Animador>("AnimadorAnimalElefante"),
    EntradaPendiente<Animador>("AnimadorAnimalCaballo"),
};

EntradaRegistro<Accion> s_acciones[] = {
    Entrada<Accion, Accion>("Accion"),
    Entrada<Ac_DejarPisadasLogicas, Accion>("Ac_DejarPisadasLogicas"),
    Entrada<Ac_DejarPisadasGraficas, Accion>("Ac_DejarPisadasGraficas"),
};

}  // namespace

RegistroClases<Animador>& RegistroAnimador::Registro()
{
    static RegistroClases<Animador> registro(s_animadores);
    return registro;
}

RegistroClases<Accion>& RegistroAccion::Registro()
{
    static RegistroClases<Accion> registro(s_acciones);
    return registro;
}
