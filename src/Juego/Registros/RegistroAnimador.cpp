// The animator classes a bicho's "ANIMADOR" node and the saves name, and the footprint actions
// saved by class name. The order is the index order.
#include "Juego/Animadores/AccionesPisadas.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Registros/Registros.h"

namespace {

EntradaRegistro<Animador> s_animadores[] = {
    Entrada<AnimadorSimple, Animador>("AnimadorSimple"),
    Entrada<AnimadorHumano, Animador>("AnimadorHumano"),
    Entrada<AnimadorVehiculo, Animador>("AnimadorVehiculo"),
    Entrada<AnimadorVehiculoWillis, Animador>("AnimadorVehiculoWillis"),
    Entrada<AnimadorVehiculoCamion, Animador>("AnimadorVehiculoCamion"),
    Entrada<AnimadorVehiculoTanque, Animador>("AnimadorVehiculoTanque"),
    Entrada<AnimadorVehiculoAscensor, Animador>("AnimadorVehiculoAscensor"),
    Entrada<AnimadorArmaEstatica, Animador>("AnimadorArmaEstatica"),
    Entrada<AnimadorArmaEstaticaCanion, Animador>("AnimadorArmaEstaticaCanion"),
    Entrada<AnimadorAnimal, Animador>("AnimadorAnimal"),
    Entrada<AnimadorAnimalElefante, Animador>("AnimadorAnimalElefante"),
    Entrada<AnimadorAnimalCaballo, Animador>("AnimadorAnimalCaballo"),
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
