// The entities of the demo mission: "DATA\MISIONES\DEMO\BICHOS.DAT", a "BICHOS" list of entity
// definitions as the mission's world section will hold them. On the demo map's exterior stand the
// player's commando by the bridge, two German guards at the gate with a dog, a jeep by the
// road, and on the ground by the guardhouse a pistol, a magazine and a first-aid kit; a store door,
// a wall ladder and a boat carry approach definitions (how a character reaches them). The file is
// parsed back with the game's own parser, so a definition that does not read fails the build.
#include "EscritorDemo.h"

#include "data/FicheroDatos.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kBichos = R"([
  .BICHOS (
    [
      .TOKEN Comando
      .BANDO ALIADO
      .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
      .ANGULO 90
      .TIPOCOLISION PEATON
      .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
      .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
      .ANIMADOR ( AnimadorHumano [ .ANIMACIONES Ali1.ani ] )
      .MOTOR ( MotorPeaton [ .VELMAX 4 .ACEL 0.5 .VELANGULARMAX 15 .ACELANGULAR 5 ] )
      .OIDO ( Oido )
      .COMPORTAMIENTO ( ComporUsuario [ .IDENTIDAD COMANDO ] )
      .MICUADRICULA [ .DIMCUADX 4 .DIMCUADY 6 .GFXCUAD CUADRIC ]
      .PUEDE_CONDUCIR ( WILLIS CAMION )
      .COLORPUNTOLIBRETA ALIADO
      .TIPOTRAZA ALIADO
      .VIDA 100
      .HTIP COMA
    ]
    [
      .TOKEN Guardia1
      .BANDO ALEMAN
      .POS [ .ESC EXTERIOR .XYZ ( 900 480 0 ) ]
      .ANGULO 180
      .TIPOCOLISION PEATON
      .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
      .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
      .ANIMADOR ( AnimadorHumano [ .ANIMACIONES Aleman1.ani ] )
      .MOTOR ( MotorPeaton [ .VELMAX 3 .ACEL 0.5 .VELANGULARMAX 12 .ACELANGULAR 4 ] )
      .VISTA ( VistaTriangular [ .ALCANCE 600 .AMPLITUD 90 .VELGIROCABEZA 3 .RECORTAR_VISTA_DUMMY_VENTANA 1 ] )
      .OIDO ( Oido )
      .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT PUERTA ] )
      .COLORPUNTOLIBRETA ALEMAN
      .TIPOTRAZA ALEMAN
      .VIDA 60
      .HTIP SOLD
    ]
    [
      .TOKEN Guardia2
      .BANDO ALEMAN
      .POS [ .ESC EXTERIOR .XYZ ( 940 520 0 ) ]
      .ANGULO 200
      .TIPOCOLISION PEATON
      .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
      .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
      .ANIMADOR ( AnimadorHumano [ .ANIMACIONES Aleman2.ani ] )
      .MOTOR ( MotorPeaton [ .VELMAX 3 .ACEL 0.5 .VELANGULARMAX 12 .ACELANGULAR 4 ] )
      .VISTA ( VistaTriangular [ .ALCANCE 600 .AMPLITUD 90 .VELGIROCABEZA 2 ] )
      .OIDO ( Oido )
      .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT RONDA ] )
      .COLORPUNTOLIBRETA ALEMAN
      .TIPOTRAZA ALEMAN
      .VIDA 60
      .HTIP SOLD
    ]
    [
      .TOKEN Perro
      .BANDO ALEMAN
      .POS [ .ESC EXTERIOR .XYZ ( 960 450 0 ) ]
      .TIPOCOLISION PEATON
      .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 40 ] )
      .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 45 ] )
      .ANIMADOR ( AnimadorAnimal [ .ANIMACIONES Doberman.ani ] )
      .MOTOR ( MotorAnimal [ .VELOCIDAD 6 ] )
      .OLFATO ( Olfato )
      .OIDO ( Oido )
      .COMPORTAMIENTO ( ComporDoberman [ .DUENO Guardia1 ] )
      .COLORPUNTOLIBRETA ANIMAL
      .VIDA 30
      .HTIP PERR
    ]
    [
      .TOKEN Jeep
      .POS [ .ESC EXTERIOR .XYZ ( 640 120 0 ) ]
      .ANGULO 270
      .TIPOCOLISION VEHICULO
      .VOLCOLISION ( Cilindro [ .RADIO 40 .ALTURA 70 ] )
      .ZONASELECCION ( Cilindro [ .RADIO 45 .ALTURA 80 ] )
      .ANIMADOR ( AnimadorVehiculoWillis [ .MODELO WILLIS ] )
      .MOTOR ( MotorRuedas [ .VELOCIDAD 12 ] )
      .HABITACULO [ .TIPO WILLIS .POS_DEFECTO_SALIDA ( 0 60 0 ) .DATOS (
        [ .FLAGS ( COND PINT ) .XYZ_DENTRO ( 10 -12 20 ) ]
        [ .FLAGS ( PINT ) .XYZ_DENTRO ( 10 12 20 ) ]
        [ .FLAGS ( PINT ) .XYZ_DENTRO ( -18 -12 20 ) ]
        [ .FLAGS ( PINT ) .XYZ_DENTRO ( -18 12 20 ) ] ) ]
      .COMPORTAMIENTO ( ComporWillis [ .TIPO_EXACTO WILLIS .TICKS_PETICION_LARGA_A_CORTA 8
        .TIPO_RECEPCION_IMPACTO ENERGIA
        .VEL [ .NORMAL 4 .RAPIDA 8 .SUPER_RAPIDA 12 .GIRO 6 ]
        .GESTOR_ESTADOS [ .TIPO WILLIS .FLAGS ( SONIDO ) .FLI_LOGICO MOTO .FLI_ST_ARRANCAR WLAR
          .FLI_ST_RALENTI WLMO .FLI_ST_MOVIENDOSE WLMO .FLI_ST_MOVIENDOSERAPIDO WLMO .FLI_ST_MOVIENDOSESRAPIDO WLMO
          .FLI_ST_APAGANDO WLPD .FLI_ST_DERRAPE DWIL .FREQ_MOV 1.2 .FREQ_MOV_RAP 1.4 .FREQ_MOV_SRAP 1.6
          .FREQ_FINAL_RAL_A_MOV 1.2 .VEL_RAL_A_MOV 0.05 .FREQ_FINAL_MOV_A_RAL 1.0 .VEL_MOV_A_RAL 0.05
          .FREQ_FINAL_MOV_A_APAGANDO 0.8 .VEL_MOV_A_APAGANDO 0.05 .VEL_MOV_RAP_MOV 0.05 ] ] )
      .COLORPUNTOLIBRETA OBJETO
      .HTIP WILL
    ]
    [
      .TOKEN Pistola
      .POS [ .ESC EXTERIOR .XYZ ( 860 400 0 ) ]
      .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
      .ANIMADOR ( Animador2d [ .GRAFICO PISTOLA ] )
      .COMPORTAMIENTO ( ComporPistola [ .ALEMANA 1 .NUMBALAS 8 ] )
      .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 1 .GFX CPISTOLA ]
      .COLORPUNTOLIBRETA OBJETO
      .PESOENGRAMOS 900
      .HTIP PIST
    ]
    [
      .TOKEN Cargador
      .POS [ .ESC EXTERIOR .XYZ ( 870 396 0 ) ]
      .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 3 ] )
      .ANIMADOR ( Animador2d [ .GRAFICO CARGADOR ] )
      .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ] )
      .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAP ]
      .COLORPUNTOLIBRETA OBJETO
      .PESOENGRAMOS 200
      .HTIP CARG
    ]
    [
      .TOKEN Botiquin
      .POS [ .ESC EXTERIOR .XYZ ( 850 420 0 ) ]
      .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
      .ANIMADOR ( Animador2d [ .GRAFICO BOTIQUIN ] )
      .COMPORTAMIENTO ( ComporBotiquin [ .CANT_DE_DOSIS 2 ] )
      .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 2 .GFX CMALETIN ]
      .COLORPUNTOLIBRETA OBJETO
      .PESOENGRAMOS 1500
      .HTIP BOTI
    ]
    [
      .TOKEN PuertaAlmacen
      .POS [ .ESC EXTERIOR .XYZ ( 1450 880 0 ) ]
      .ZONASELECCION ( Cilindro [ .RADIO 20 .ALTURA 80 ] )
      .ANIMADOR ( Animador2d [ .GRAFICO PUERTA ] )
      .COMPORTAMIENTO ( ComporPuerta [ ] )
      .PUNTOMANEJO [ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO .ANGULO 90 ]
    ]
    [
      .TOKEN EscalaMuro
      .POS [ .ESC EXTERIOR .XYZ ( 1300 640 0 ) ]
      .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 120 ] )
      .ANIMADOR ( Animador2d [ .GRAFICO ESCALA ] )
      .COMPORTAMIENTO ( ComporEscala [ ] )
      .PUNTOMANEJO [ .TIPO ESCALA_AUTOMATICA ]
    ]
    [
      .TOKEN Zodiac
      .POS [ .ESC EXTERIOR .XYZ ( 660 1460 0 ) ]
      .ZONASELECCION ( Cilindro [ .RADIO 30 .ALTURA 20 ] )
      .ANIMADOR ( Animador2d [ .GRAFICO ZODIAC ] )
      .COMPORTAMIENTO ( ComporZodiac [ ] )
      .PUNTOMANEJO [ .TIPO ZODIAC .PUNTOS ( [ .POS ( -20 0 0 ) .ASIENTO 0 ] [ .POS ( 20 0 0 ) .ASIENTO 1 ] ) ]
    ]
  )
]
)";

constexpr int32_t kNumBichos = 11;

std::string ConFinesDeLineaCRLF(const char* texto)
{
    std::string r;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (*p == '\n') r += '\r';
        r += *p;
    }
    return r;
}

int EscribeBichos(const fs::path& carpeta)
{
    const std::string texto = ConFinesDeLineaCRLF(kBichos);
    FicheroDatosTexto leido;
    const NodoDatos* lista = leido.LeeTexto(texto.c_str(), nullptr) == 0 ? leido.GetRaiz()->GetHijo("BICHOS") : nullptr;
    if (lista == nullptr || lista->GetNumHijos() != kNumBichos) {
        std::fprintf(stderr, "DemoBichos: the entity definitions do not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DATA" / "MISIONES" / "DEMO" / "BICHOS.DAT", texto, &error)) {
        std::fprintf(stderr, "DemoBichos: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo registro("BICHOS.DAT", 100, &EscribeBichos);

}  // namespace
