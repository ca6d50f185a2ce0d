// The animator classes a bicho's "ANIMADOR" node and the saves name, and the pose controllers of 3D
// models. The order is the index order.
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/ControlModeloAnimales.h"
#include "Juego/Animadores/ControlModeloCascos.h"
#include "Juego/Animadores/ControlModeloOrugas.h"
#include "Juego/Animadores/ControlModeloRuedas.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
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

EntradaRegistro<ControlModelo3d> s_controladores[] = {
    Entrada<ControlModeloSoldado, ControlModelo3d>("SOLDADO"),
    Entrada<ControlModeloWillis, ControlModelo3d>("WILLIS"),
    Entrada<ControlModeloL3000, ControlModelo3d>("L3000"),
    Entrada<ControlModeloCamionJapo, ControlModelo3d>("CAMION_JAPO"),
    Entrada<ControlModeloPanzer3, ControlModelo3d>("PANZER3"),
    Entrada<ControlModeloTiger, ControlModelo3d>("TIGER"),
    Entrada<ControlModeloTanke97, ControlModelo3d>("TANKE97"),
    Entrada<ControlModeloPatrullera, ControlModelo3d>("PATRULLERA"),
    Entrada<ControlModeloBarcaza, ControlModelo3d>("BARCAZA"),
    Entrada<ControlModeloT18, ControlModelo3d>("T18"),
    Entrada<ControlModeloTiburon, ControlModelo3d>("TIBURON"),
    Entrada<ControlModeloMorsa, ControlModelo3d>("MORSA"),
    Entrada<ControlModeloCocodrilo, ControlModelo3d>("COCODRILO"),
    Entrada<ControlModeloElefante, ControlModelo3d>("ELEFANTE"),
    Entrada<ControlModeloCaballo, ControlModelo3d>("CABALLO"),
    Entrada<ControlModeloSdk, ControlModelo3d>("SDK"),
    Entrada<ControlModeloFoco, ControlModelo3d>("FOCO"),
    Entrada<ControlModeloLanchaMotora, ControlModelo3d>("LANCHA_MOTORA"),
    Entrada<ControlModeloZodiak, ControlModelo3d>("ZODIAK"),
    Entrada<ControlModeloAnfibio, ControlModelo3d>("ANFIBIO"),
    Entrada<ControlModeloAscensor, ControlModelo3d>("ASCENSOR"),
    Entrada<ControlModeloAvionCaza, ControlModelo3d>("AVION_CAZA"),
};

}  // namespace

RegistroClases<Animador>& RegistroAnimador::Registro()
{
    static RegistroClases<Animador> registro(s_animadores);
    return registro;
}

RegistroClases<ControlModelo3d>& RegistroControladoresModelo::Registro()
{
    static RegistroClases<ControlModelo3d> registro(s_controladores);
    return registro;
}
