// The backpack panel's button rules: the character's situation in its order of precedence, the
// availability, pressed and switched-off state of the item kinds per situation (crouching, the
// remote-charge buttons with and without the decoy as an activator, weapons without ammunition,
// the vehicle and diving rows), the counts (unlimited rounds shown as -1, the blowtorch in red),
// and when the current item is released (queue playback, unless the state word's bit 16).
#include "Juego/Interfaz/DisponibilidadBotones.h"

#include <gtest/gtest.h>

#include <vector>

#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Interfaz/NombresElementos.h"

namespace {

constexpr uint32_t Bit(int32_t n) { return 1u << n; }
uint64_t Equipo(std::initializer_list<int32_t> bits)
{
    uint64_t e = 0;
    for (int32_t b : bits) e |= uint64_t(1) << b;
    return e;
}

// A character on foot with a status record.
EstadoBotones APie()
{
    EstadoBotones e;
    e.conParametros = true;
    e.estadoFisico = 1;
    e.vida = e.vidaMaxima = 100;
    return e;
}

TEST(DisponibilidadBotonesTest, LaSituacionSigueSuOrdenDePrecedencia)
{
    struct Caso {
        const char* caso;
        EstadoBotones e;
        SituacionBotones esperada;
    };
    std::vector<Caso> casos;
    auto con = [](auto cambia) {
        EstadoBotones e = APie();
        cambia(e);
        return e;
    };
    casos.push_back({"on foot", APie(), SITUACION_A_PIE});
    casos.push_back({"playback first", con([](EstadoBotones& e) {
                         e.reproduciendo = true;
                         e.necesitaCompanero = true;
                         e.companeroCerca = false;
                     }),
                     SITUACION_BLOQUEADO});
    casos.push_back({"companion away before no record", con([](EstadoBotones& e) {
                         e.conParametros = false;
                         e.necesitaCompanero = true;
                         e.companeroCerca = false;
                     }),
                     SITUACION_APARTADO});
    casos.push_back({"no record", con([](EstadoBotones& e) { e.conParametros = false; }), SITUACION_NINGUNA});
    casos.push_back({"out of action", con([](EstadoBotones& e) { e.fueraDeCombate = true; }), SITUACION_BLOQUEADO});
    casos.push_back({"busy", con([](EstadoBotones& e) { e.ocupado = true; }), SITUACION_BLOQUEADO});
    casos.push_back({"state bit 31", con([](EstadoBotones& e) { e.estado = 0x80000000u; }), SITUACION_BLOQUEADO});
    casos.push_back({"ambush", con([](EstadoBotones& e) { e.estado = Bit(8) | Bit(1); }), SITUACION_EMBOSCADA});
    casos.push_back({"held", con([](EstadoBotones& e) { e.estado = Bit(8); }), SITUACION_RETENIDO});
    casos.push_back({"state 12", con([](EstadoBotones& e) { e.estado = Bit(12); }), SITUACION_ESTADO_12});
    casos.push_back({"interior", con([](EstadoBotones& e) { e.enlaceInterior = true; }), SITUACION_INTERIOR});
    casos.push_back({"state 19", con([](EstadoBotones& e) { e.estado = Bit(19); }), SITUACION_ESTADO_18_19});
    casos.push_back({"escort before bit 28", con([](EstadoBotones& e) {
                         e.conPareja = true;
                         e.estado = Bit(28);
                     }),
                     SITUACION_ESCOLTANDO});
    casos.push_back({"bit 28", con([](EstadoBotones& e) { e.estado = Bit(28); }), SITUACION_ESTADO_28});
    casos.push_back({"swimming", con([](EstadoBotones& e) { e.estadoFisico = 5; }), SITUACION_NADANDO});
    casos.push_back({"diving", con([](EstadoBotones& e) { e.estadoFisico = 6; }), SITUACION_BUCEANDO});
    casos.push_back({"passenger", con([](EstadoBotones& e) {
                         e.estadoFisico = 7;
                         e.pasajeroNormal = true;
                     }),
                     SITUACION_VEHICULO});
    casos.push_back(
        {"in a vehicle, not listed", con([](EstadoBotones& e) { e.estadoFisico = 39; }), SITUACION_BLOQUEADO});
    casos.push_back({"lookout", con([](EstadoBotones& e) { e.estadoFisico = 20; }), SITUACION_ATALAYA});
    casos.push_back({"climbing", con([](EstadoBotones& e) { e.estadoFisico = 41; }), SITUACION_EXAMINAR_17});
    casos.push_back({"on a cable", con([](EstadoBotones& e) { e.estadoFisico = 3; }), SITUACION_EXAMINAR_16});
    casos.push_back({"posture", con([](EstadoBotones& e) { e.estadoFisico = 37; }), SITUACION_POSTURA});
    casos.push_back({"passive", con([](EstadoBotones& e) { e.estadoFisico = 43; }), SITUACION_PASIVA});
    casos.push_back({"unknown state", con([](EstadoBotones& e) { e.estadoFisico = 99; }), SITUACION_NINGUNA});
    for (const Caso& c : casos) EXPECT_EQ(GetSituacionBotones(c.e), c.esperada) << c.caso;
}

TEST(DisponibilidadBotonesTest, CadaBotonSegunLaSituacion)
{
    struct Caso {
        const char* caso;
        TipoBoton tipo;
        EstadoBotones e;
        bool disponible;
        bool apagado;
    };
    auto con = [](auto cambia) {
        EstadoBotones e = APie();
        cambia(e);
        return e;
    };
    const std::vector<Caso> casos = {
        // Crouched with the third word's bit 21: standing up, not crouching.
        {"crouch while crouched", BOTON_AGACHARSE, con([](EstadoBotones& e) {
             e.agachado = true;
             e.estado3 = Bit(21);
         }),
         false, false},
        {"stand while crouched", BOTON_LEVANTARSE_NORMAL, con([](EstadoBotones& e) {
             e.agachado = true;
             e.estado3 = Bit(21);
         }),
         true, false},
        {"crouch standing", BOTON_AGACHARSE, con([](EstadoBotones& e) { e.estado3 = Bit(21); }), true, false},
        {"crouch without bit 21", BOTON_AGACHARSE, APie(), false, false},
        {"pistol without rounds", BOTON_PISTOLA, con([](EstadoBotones& e) { e.equipo = Equipo({6}); }), true, true},
        {"pistol with rounds", BOTON_PISTOLA, con([](EstadoBotones& e) {
             e.equipo = Equipo({6});
             e.municionPistola = 3;
         }),
         true, false},
        {"no pistol", BOTON_PISTOLA, APie(), false, false},
        {"equipment check", BOTON_BOTIQUIN, con([](EstadoBotones& e) { e.equipo = Equipo({19}); }), true, false},
        {"equipment bit 61", BOTON_BOMBA_GAS, con([](EstadoBotones& e) { e.equipo = Equipo({61}); }), true, false},
        {"rifle in the spy's dress", BOTON_RIFLE, con([](EstadoBotones& e) {
             e.equipo = Equipo({8});
             e.municionFusil = 4;
             e.traje = 3;
         }),
         true, true},
        {"disguise seen", BOTON_DISFRAZCABO, con([](EstadoBotones& e) {
             e.equipo = Equipo({17});
             e.visto = true;
         }),
         true, true},
        {"disguise already worn", BOTON_DISFRAZCABO, con([](EstadoBotones& e) {
             e.equipo = Equipo({17});
             e.rangoDisfraz = 2;
         }),
         false, false},
        {"civilian dress outfit 7", BOTON_DISFRAZCIVIL, con([](EstadoBotones& e) { e.traje = 7; }), true, false},
        {"food tin at full life", BOTON_LATA_COMIDA, con([](EstadoBotones& e) { e.equipo = Equipo({52}); }), true,
         true},
        {"whistle with the dog's release", BOTON_SILBATO, con([](EstadoBotones& e) {
             e.equipo = Equipo({27, 60});
         }),
         false, false},
        {"flute without bit 22", BOTON_FLAUTA, APie(), true, true},
        {"unknown kind", BOTON_OTRO, APie(), false, false},
        {"lock-pick swimming", BOTON_GANZUA, con([](EstadoBotones& e) {
             e.estadoFisico = 5;
             e.equipo = Equipo({30});
         }),
         false, false},
        {"dive down swimming", BOTON_SUMERGIR, con([](EstadoBotones& e) {
             e.estadoFisico = 5;
             e.estado3 = Bit(7);
         }),
         true, false},
        {"peek diving, cannot surface", BOTON_ASOMAR_BUCEANDO, con([](EstadoBotones& e) { e.estadoFisico = 6; }), true,
         true},
        {"harpoon while peeking", BOTON_DISPARAR_ARPON, con([](EstadoBotones& e) {
             e.estadoFisico = 6;
             e.equipo = Equipo({37});
             e.estado2 = Bit(8);
         }),
         false, false},
        {"leave a boat with its word set", BOTON_SALIR, con([](EstadoBotones& e) {
             e.estadoFisico = 7;
             e.pasajeroNormal = e.conHabitaculo = true;
             e.tipoVehiculo = 33;
             e.palabraVehiculo = 1;
         }),
         true, true},
        {"land where it cannot", BOTON_ATERRIZAR, con([](EstadoBotones& e) {
             e.estadoFisico = 7;
             e.pasajeroNormal = e.conHabitaculo = true;
             e.tipoVehiculo = 114;
             e.estadoVehiculo = 3;
         }),
         true, true},
        {"ambush not ready", BOTON_PISTOLA, con([](EstadoBotones& e) {
             e.estado = Bit(8) | Bit(1);
             e.equipo = Equipo({6});
         }),
         false, false},
        {"ambush smoke bomb at a window", BOTON_BOMBA_HUMO, con([](EstadoBotones& e) {
             e.estado = Bit(8) | Bit(1);
             e.emboscadaLista = e.enVentana = e.ventanaPermiteHumo = true;
             e.equipo = Equipo({58});
         }),
         true, false},
        {"spy looks at stage 2 mode 1", BOTON_ESPIAMIRAR, con([](EstadoBotones& e) {
             e.conPareja = true;
             e.equipo = Equipo({11});
             e.etapaDistraccion = 2;
             e.modoPareja = 1;
         }),
         true, false},
        {"spy leaves only at stage 3", BOTON_ESPIAIRA, con([](EstadoBotones& e) {
             e.conPareja = true;
             e.equipo = Equipo({11});
             e.etapaDistraccion = 2;
         }),
         false, false},
        {"lookout rifle", BOTON_RIFLE, con([](EstadoBotones& e) {
             e.estadoFisico = 20;
             e.equipo = Equipo({8});
             e.municionFusil = 2;
         }),
         true, false},
        {"interior", BOTON_INT_EXT_VEHICULO, con([](EstadoBotones& e) { e.enlaceInterior = true; }), true, false},
    };
    for (const Caso& c : casos) {
        const ResultadoBoton r = EvaluaBoton(GetSituacionBotones(c.e), c.tipo, c.e);
        EXPECT_EQ(r.disponible, c.disponible) << c.caso;
        EXPECT_EQ(r.apagado, c.apagado) << c.caso;
    }
}

TEST(DisponibilidadBotonesTest, LasCargasRemotasConYSinElSenuelo)
{
    // Two charges placed; the decoy counts when it is carried, equipment bit 51 is set, and the
    // state word's bit 3 says so.
    EstadoBotones sin = APie();
    sin.numCargas = 2;
    EstadoBotones con = sin;
    con.llevaSenuelo = true;
    con.equipo = Equipo({51});
    con.estado = Bit(3);
    struct Caso {
        TipoBoton tipo;
        bool sinSenuelo, conSenuelo;
    };
    for (const Caso& c : {Caso{BOTON_ACTIVADOR_1, true, false}, Caso{BOTON_ACTIVADOR_2, true, true},
                          Caso{BOTON_ACTIVADOR_3, false, true}, Caso{BOTON_ACTIVADOR_4, false, false}}) {
        EXPECT_EQ(EvaluaBoton(SITUACION_A_PIE, c.tipo, sin).disponible, c.sinSenuelo) << c.tipo;
        EXPECT_EQ(EvaluaBoton(SITUACION_A_PIE, c.tipo, con).disponible, c.conSenuelo) << c.tipo;
    }
    // The decoy's own buttons: on while untriggered with bit 2, off-but-shown by the second word.
    struct Senuelo {
        const char* caso;
        uint32_t estado, estado2;
        int32_t disparado;
        TipoBoton tipo;
        bool si, apagado;
    };
    for (const Senuelo& s : {Senuelo{"on, untriggered", Bit(2), 0, 0, BOTON_SENUELOON, true, false},
                             Senuelo{"on, triggered, bit 9", Bit(2), Bit(9), 1, BOTON_SENUELOON, true, true},
                             Senuelo{"on, nothing", 0, 0, 0, BOTON_SENUELOON, false, false},
                             Senuelo{"off, triggered", 0, 0, 1, BOTON_SENUELOOFF, true, false},
                             Senuelo{"off, bit 10", 0, Bit(10), 0, BOTON_SENUELOOFF, true, true}}) {
        EstadoBotones e = con;
        e.estado = s.estado;
        e.estado2 = s.estado2;
        e.estadoSenuelo = s.disparado;
        bool apagado = false;
        EXPECT_EQ(IsSenueloActivable(e, s.tipo, apagado), s.si) << s.caso;
        EXPECT_EQ(apagado, s.apagado) << s.caso;
    }
    // Without equipment bit 51 the decoy never counts.
    EstadoBotones sinBit = con;
    sinBit.equipo = 0;
    bool apagado = false;
    EXPECT_FALSE(IsSenueloActivable(sinBit, BOTON_ACTIVADOR_1, apagado));
}

TEST(DisponibilidadBotonesTest, LosContadores)
{
    EstadoBotones e = APie();
    e.municionPistola = MUNICION_SIN_LIMITE;
    e.municionMetralleta = 40;
    e.numBotellas = 2;
    e.numBotellasNarcotizadas = 3;
    e.combustibleSoplete = 1;
    e.dosisNarcotico = 2;
    e.datoPala = 7;
    struct Caso {
        const char* elemento;
        int32_t numero;
        bool rojo;
    };
    for (const Caso& c : {Caso{"PISTOLA", -1, false}, Caso{"METRALLETA", 40, false},
                          Caso{"GOLPEAR_CON_BOTELLA", 5, false}, Caso{"SOPLETE", 1, true}, Caso{"NARCOTICOS", 2, false},
                          Caso{"PALA", -1, false}, Caso{"AGACHARSE", -1, false}}) {
        bool rojo = true;
        EXPECT_EQ(GetNumeroBoton(GetContadorBoton(c.elemento), e, rojo), c.numero) << c.elemento;
        EXPECT_EQ(rojo, c.rojo) << c.elemento;
    }
    e.equipo = Equipo({45});
    bool rojo = false;
    EXPECT_EQ(GetNumeroBoton(CONTADOR_PALA, e, rojo), 7);
}

TEST(DisponibilidadBotonesTest, LosDescriptoresYLaSueltaDelItemActual)
{
    const std::vector<FichaBoton> botones = {GetFichaBoton("IT_PISTOLA_S", GetIndiceElementoInterfaz("PISTOLA")),
                                             GetFichaBoton("it_examinar_s", GetIndiceElementoInterfaz("EXAMINAR")),
                                             GetFichaBoton("IT_AGACHARSE_S", GetIndiceElementoInterfaz("AGACHARSE"))};
    ASSERT_EQ(botones[0].tipo, BOTON_PISTOLA);
    ASSERT_EQ(botones[1].tipo, BOTON_EXAMINAR);
    std::vector<DescriptorElemento> d(botones.size());
    EstadoBotones e = APie();
    e.equipo = Equipo({6});
    e.municionPistola = MUNICION_SIN_LIMITE;
    // On foot, the pistol current: available, pressed, its unlimited rounds shown as -1.
    EXPECT_FALSE(LlenaBotones(e, botones.data(), 3, 0, d.data()));
    EXPECT_EQ(d[0].id, GetIndiceElementoInterfaz("PISTOLA"));
    EXPECT_TRUE(d[0].disponible);
    EXPECT_TRUE(d[0].boton.activo);
    EXPECT_EQ(d[0].boton.numero, -1);
    EXPECT_EQ(d[0].boton.estado, -1);
    EXPECT_FALSE(d[2].disponible);
    // Queue playback: every button unavailable and not pressed; the current item goes unless the
    // state word has bit 16.
    struct Caso {
        const char* caso;
        uint32_t estado;
        bool suelta;
    };
    for (const Caso& c : {Caso{"without bit 16", 0, true}, Caso{"with bit 16", Bit(16), false}}) {
        EstadoBotones r = e;
        r.reproduciendo = true;
        r.estado = c.estado;
        EXPECT_EQ(LlenaBotones(r, botones.data(), 3, 0, d.data()), c.suelta) << c.caso;
        for (const DescriptorElemento& x : d) {
            EXPECT_FALSE(x.disponible) << c.caso;
            EXPECT_FALSE(x.boton.activo) << c.caso;
        }
    }
    // A current item that becomes unavailable on foot is released; one in a passive state is not.
    EstadoBotones sinPistola = APie();
    EXPECT_TRUE(LlenaBotones(sinPistola, botones.data(), 3, 0, d.data()));
    sinPistola.estadoFisico = 8;
    EXPECT_FALSE(LlenaBotones(sinPistola, botones.data(), 3, 0, d.data()));
    // Hanging from a cable: only examining, never pressed; another current item shows pressed once
    // and goes.
    EstadoBotones cable = APie();
    cable.estadoFisico = 3;
    EXPECT_TRUE(LlenaBotones(cable, botones.data(), 3, 0, d.data()));
    EXPECT_TRUE(d[0].boton.activo);
    EXPECT_FALSE(d[0].disponible);
    EXPECT_TRUE(d[1].disponible);
    EXPECT_FALSE(LlenaBotones(cable, botones.data(), 3, 1, d.data()));
    EXPECT_FALSE(d[1].boton.activo);
    // Apart from the companion: all unavailable, the current one pressed and released.
    EstadoBotones apartado = e;
    apartado.necesitaCompanero = true;
    apartado.companeroCerca = false;
    EXPECT_TRUE(LlenaBotones(apartado, botones.data(), 3, 0, d.data()));
    EXPECT_TRUE(d[0].boton.activo);
    EXPECT_FALSE(d[0].disponible);
}

}  // namespace
