// A soldier's uniform item and weapons as its behaviour gives them, everything it drops, and the
// items it takes.
#include "Juego/IA/ObjetosSoldado.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "MundoSoldadoPrueba.h"

namespace {

using ObjetosSoldado = prueba_ia::MundoSoldado;

TEST_F(ObjetosSoldado, TheUniformItemIsNamedAfterTheSoldierAndTakenOnce)
{
    struct Caso {
        const char* animacion;
        const char* macro;  // null: no item
        int32_t clase;
    } casos[] = {
        {"AleGra.ani", "UNIFORME_GRANADERO", 1},
        {"aleofi.ani", "UNIFORME_OFICIAL", 3},
        {"alecabo.ani", "UNIFORME_CABO", 2},
        {"Telk.ani", nullptr, 0},  // uniform kind 37: none
        {"Nadie.ani", nullptr, 0},
        {"Oficinista.ani", nullptr, 0},  // its macro is not in this mission's set
    };
    int32_t n = 0;
    for (const Caso& c : casos) {
        // Each its own name: the world would make a second "U_Centinela" unique.
        const std::string nombre = "Centinela" + std::to_string(n++);
        Bicho s;
        s.SetNombre(nombre.c_str());
        s.SetEscenario(0);
        s.SetPoligono(escenas.Suelo(0));
        s.SetObjetosPortados(new ObjetosPortados);
        s.GetObjetosPortados()->Inicializa(&s);
        int32_t clase = 77;
        Bicho* uniforme = DaUniformeSoldado(&s, c.animacion, clase);
        EXPECT_EQ(clase, c.clase) << c.animacion;
        if (c.macro == nullptr) {
            EXPECT_EQ(uniforme, nullptr) << c.animacion;
            EXPECT_FALSE(s.TieneObjetoDeTipo(OBJ_TRAJE)) << c.animacion;
            continue;
        }
        ASSERT_NE(uniforme, nullptr) << c.animacion;
        EXPECT_EQ(uniforme->GetNombre(), "U_" + nombre);
        EXPECT_EQ(uniforme->GetPortador(), &s);
        EXPECT_TRUE(IsTrajeTipo4(uniforme));
        EXPECT_EQ(static_cast<const DatosTraje*>(uniforme->GetDatosTipo())->claves[0],
                  TablaUniformes::GetClave(c.macro));
        // A soldier that carries a uniform gets no second one, and its class stays.
        int32_t otra = 55;
        EXPECT_EQ(DaUniformeSoldado(&s, c.animacion, otra), nullptr);
        EXPECT_EQ(otra, 55);
        EXPECT_EQ(s.CuentaObjetosDeTipo(OBJ_TRAJE), 1);
        s.QuitaObjeto(uniforme);
    }
}

TEST_F(ObjetosSoldado, VirtualUniformAndTooLongATokenMakeNoItem)
{
    parametros.uniformeVirtual = true;
    int32_t clase = 9;
    EXPECT_EQ(DaUniformeSoldado(&soldado, "AleGra.ani", clase), nullptr);
    EXPECT_EQ(clase, 0);
    EXPECT_FALSE(soldado.TieneObjetoDeTipo(OBJ_TRAJE));

    parametros.uniformeVirtual = false;
    // "U_" and 30 characters would make 32: refused rather than cut into another name.
    soldado.SetNombre("Soldado_De_Treinta_Caracteres0");
    clase = 9;
    EXPECT_EQ(DaUniformeSoldado(&soldado, "AleGra.ani", clase), nullptr);
    EXPECT_EQ(clase, 0);
    soldado.SetNombre("Soldado_De_Veintinueve_Letras");  // 2 + 29 = 31 fits
    Bicho* u = DaUniformeSoldado(&soldado, "AleGra.ani", clase);
    ASSERT_NE(u, nullptr);
    EXPECT_STREQ(u->GetNombre(), "U_Soldado_De_Veintinueve_Letras");
    // A token that would change the macro text is refused as well.
    Bicho otro;
    otro.SetNombre("A]B");
    otro.SetObjetosPortados(new ObjetosPortados);
    otro.GetObjetosPortados()->Inicializa(&otro);
    EXPECT_EQ(DaUniformeSoldado(&otro, "AleGra.ani", clase), nullptr);
}

TEST_F(ObjetosSoldado, TheMacroTextWritesSixDecimalsWhateverTheLocale)
{
    struct Caso {
        Vector3D posicion;
        const char* texto;
    } casos[] = {
        {{100.5f, -3.25f, 0.0f},
         " MACRO UNIFORME_CABO  Token U_Guardia1  PosMundo [ .XYZ ( 100.500000 -3.250000 0.000000 ) .ESC EXTERIOR ]  "
         "ENDMACRO "},
        {{1234.125f, 0.0000001f, 7.0f},
         " MACRO UNIFORME_CABO  Token U_Guardia1  PosMundo [ .XYZ ( 1234.125000 0.000000 7.000000 ) .ESC EXTERIOR ]  "
         "ENDMACRO "},
    };
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    // A locale with a decimal comma, where one is installed; the text must not follow it.
    for (const char* l : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, l) != nullptr) break;
    }
    for (const Caso& c : casos) {
        char texto[TAM_TEXTO_MACRO_OBJETO];
        ASSERT_TRUE(
            FormateaObjetoPersonaje(texto, sizeof texto, "UNIFORME_CABO", "U_", "Guardia1", c.posicion, "EXTERIOR"));
        EXPECT_STREQ(texto, c.texto);
    }
    std::setlocale(LC_ALL, anterior.c_str());
    char corto[16];
    EXPECT_FALSE(FormateaObjetoPersonaje(corto, sizeof corto, "UNIFORME_CABO", "U_", "Guardia1", {}, "EXTERIOR"));
    EXPECT_STREQ(corto, "");
    char texto[TAM_TEXTO_MACRO_OBJETO];
    EXPECT_FALSE(FormateaObjetoPersonaje(texto, sizeof texto, "UNIFORME_CABO", "U_", "Guardia1", {}, nullptr));
    EXPECT_FALSE(FormateaObjetoPersonaje(texto, sizeof texto, "UNIFORME_CABO", "U_", "Guardia 1", {}, "EXTERIOR"));
}

TEST_F(ObjetosSoldado, WeaponsOfTheAnimationSetOrAVirtualWeapon)
{
    struct Caso {
        bool virtualArma;
        const char* animacion;
        int32_t tipoVirtual;
        bool sinArma;
        int32_t objetos;  // weapon items carried afterwards
        bool pistola;  // a pistol among them
    } casos[] = {
        {false, "AleFus.ani", 0, false, 1, false},
        {false, "AleFrancot.ani", 0, false, 2, true},  // a sniper also gets a pistol
        {false, "alecabo.ani", 0, false, 1, true},
        {false, "Oficinista.ani", 0, true, 0, false},
        {false, "Nadie.ani", 0, true, 0, false},
        {true, "AleFus.ani", OBJ_RIFLE, false, 0, false},
        {true, "AleFrancot.ani", OBJ_RIFLE_FRANCO, false, 0, false},
        // A virtual weapon never marks the soldier as unarmed.
        {true, "Oficinista.ani", 0, false, 0, false},
    };
    for (const Caso& c : casos) {
        parametros.armaVirtual = c.virtualArma;
        Bicho s;
        s.SetNombre("Centinela");
        s.SetBandoActual(1);
        s.SetEscenario(0);
        s.SetPoligono(escenas.Suelo(0));
        s.SetObjetosPortados(new ObjetosPortados);
        s.GetObjetosPortados()->Inicializa(&s);
        bool sinArma = !c.sinArma;
        EXPECT_EQ(DaArmasSoldado(&s, c.animacion, sinArma), c.tipoVirtual) << c.animacion;
        EXPECT_EQ(sinArma, c.sinArma) << c.animacion;
        EXPECT_EQ(s.GetNumObjetos(), c.objetos) << c.animacion;
        EXPECT_EQ(s.TieneObjetoDeTipo(OBJ_PISTOLA), c.pistola) << c.animacion;
        while (Bicho* o = s.GetObjetosPortados()->GetObjetoEn(0)) s.QuitaObjeto(o);
    }
}

TEST_F(ObjetosSoldado, SpecialWeaponsFollowWhatIsCarried)
{
    struct Caso {
        std::vector<int32_t> tipos;
        int32_t especial, especial2;
    } casos[] = {
        {{}, 0, 0},
        {{OBJ_RIFLE}, 7, 0},
        {{OBJ_PISTOLA, OBJ_RIFLE_FRANCO}, 8, 2},
        {{OBJ_ARPON, OBJ_RIFLE}, 11, 0},  // the last kind looked up wins
        {{OBJ_METRALLETA, OBJ_RIFLE_FRANCO}, 1, 0},
    };
    for (const Caso& c : casos) {
        std::vector<std::unique_ptr<ObjetoPrueba>> objetos;
        Bicho s;
        s.SetObjetosPortados(new ObjetosPortados);
        s.GetObjetosPortados()->Inicializa(&s);
        for (int32_t t : c.tipos) {
            objetos.push_back(std::make_unique<ObjetoPrueba>(t));
            s.GetObjetosPortados()->Anade(objetos.back()->Ptr());
        }
        int32_t e = -1, e2 = -1;
        CalculaArmasEspeciales(&s, e, e2);
        EXPECT_EQ(e, c.especial);
        EXPECT_EQ(e2, c.especial2);
        while (Bicho* o = s.GetObjetosPortados()->GetObjetoEn(0)) s.GetObjetosPortados()->QuitaSinRestaurar(o);
    }
    EXPECT_TRUE(IsArmaEspecial(7, OBJ_RIFLE));
    EXPECT_TRUE(IsArmaEspecial(11, OBJ_ARPON));
    EXPECT_FALSE(IsArmaEspecial(7, OBJ_RIFLE_FRANCO));
    EXPECT_FALSE(IsArmaEspecial(2, OBJ_PISTOLA));
}

TEST_F(ObjetosSoldado, DroppingEverythingTakesLimitedWeaponsAndUniformsAway)
{
    Define("BOTIQUIN", prueba_ia::MacroObjeto(OBJ_BOTIQUIN, 1, 0));
    struct Pieza {
        const char* macro;
        int32_t municion;  // replaces the macro's, when not 0
        bool quitada;  // taken away with the soldier, not left on the floor
    } piezas[] = {
        {"RIFLEALEMAN", 0, true},  // limited ammunition
        {"RIFLEALEMAN", MUNICION_INFINITA, false},
        {"BAZOOKA", MUNICION_INFINITA, true},  // every bazooka
        {"UNIFORME_CABO", 0, true},
        {"BOTIQUIN", 0, false},
    };
    std::vector<Bicho*> objetos;
    for (const Pieza& p : piezas) {
        Bicho* o = CreaObjetoPersonajeMacro(p.macro, "X_", std::to_string(objetos.size()).c_str(), {0, 0, 0},
                                            "EXTERIOR", LISTA_SELE | LISTA_VISI);
        ASSERT_NE(o, nullptr) << p.macro;
        if (p.municion != 0) SetPalabraObjeto(o, 1, p.municion);
        soldado.CogeObjeto(o, 0, -1, -1);
        objetos.push_back(o);
    }
    ASSERT_EQ(soldado.GetNumObjetos(), 5);
    SueltaTodo(&soldado);
    EXPECT_EQ(soldado.GetNumObjetos(), 0);
    for (size_t i = 0; i < objetos.size(); ++i) {
        Bicho* o = objetos[i];
        EXPECT_EQ(o->GetPortador(), nullptr) << i;
        EXPECT_EQ(o->GetVisible(), piezas[i].quitada ? 0 : 1) << i;
        if (!piezas[i].quitada) {
            EXPECT_FLOAT_EQ(o->GetPosicion().x, 100.5f) << i;
            EXPECT_FLOAT_EQ(o->GetPosicion().y, 200.25f) << i;
            EXPECT_EQ(o->GetPoligono(), escenas.Suelo(0)) << i;
        }
    }
}

TEST_F(ObjetosSoldado, DroppingUsesTheVehiclesPlaceOrNothing)
{
    Bicho vehiculo;
    vehiculo.PonPosicion({-40.0f, 60.0f, 0.0f});
    vehiculo.SetPoligono(escenas.Suelo(0));
    Bicho* pistola = CreaObjetoPersonajeMacro("PISTOLAALEMANA", "X_", "P", {0, 0, 0}, "EXTERIOR", LISTA_SELE);
    ASSERT_NE(pistola, nullptr);
    SetPalabraObjeto(pistola, 1, MUNICION_INFINITA);
    soldado.CogeObjeto(pistola, 0, -1, -1);
    soldado.SetPoligono(nullptr);
    SueltaTodo(&soldado);
    EXPECT_EQ(soldado.GetNumObjetos(), 1) << "no floor and no vehicle: nothing is dropped";
    soldado.PonVehiculo(&vehiculo);
    SueltaTodo(&soldado);
    EXPECT_EQ(soldado.GetNumObjetos(), 0);
    EXPECT_FLOAT_EQ(pistola->GetPosicion().x, -40.0f);
    EXPECT_FLOAT_EQ(pistola->GetPosicion().y, 60.0f);
    soldado.PonVehiculo(nullptr);
}

TEST_F(ObjetosSoldado, TakingItemsFromTheWorld)
{
    Bicho* rifle = CreaObjetoPersonajeMacro("RIFLEALEMAN", "X_", "R", {0, 0, 0}, "EXTERIOR", LISTA_SELE);
    Bicho* muerto = CreaObjetoPersonajeMacro("RIFLEALEMAN", "X_", "M", {0, 0, 0}, "EXTERIOR", LISTA_SELE);
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(muerto, nullptr);
    muerto->PonEstado(PALABRA_ENTIDAD, 0x1);
    EXPECT_FALSE(PuedeCogerObjetoSoldado(&soldado, nullptr));
    EXPECT_FALSE(PuedeCogerObjetoSoldado(&soldado, muerto));
    EXPECT_TRUE(PuedeCogerObjetoSoldado(&soldado, rifle));
    CogeObjetoSoldado(&soldado, rifle);
    EXPECT_EQ(rifle->GetPortador(), &soldado);
    // Somebody carries it now.
    EXPECT_FALSE(PuedeCogerObjetoSoldado(&soldado, rifle));

    // A soldier without carried items takes nothing.
    Bicho sinObjetos;
    Bicho* otro = CreaObjetoPersonajeMacro("RIFLEALEMAN", "X_", "O", {0, 0, 0}, "EXTERIOR", LISTA_SELE);
    ASSERT_NE(otro, nullptr);
    CogeObjetoSoldado(&sinObjetos, otro);
    EXPECT_EQ(otro->GetPortador(), nullptr);
}

}  // namespace
