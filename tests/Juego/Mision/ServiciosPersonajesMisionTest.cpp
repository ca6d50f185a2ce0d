// What the player characters' behaviour asks of the running mission's interface: the keyboard
// driving of a character's panel, switched by the seat and vehicle actions.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mision/ServiciosPersonajesMision.h"
#include "Juego/Mundo/Mundo.h"

namespace {

using prueba_mision::EntornoMision;

// The running mission for as long as it lives.
class MisionPublicada {
public:
    explicit MisionPublicada(Mision* m) : anterior(g_Mision) { InstalacionJuego::PublicaMision(m); }
    ~MisionPublicada() { InstalacionJuego::PublicaMision(anterior); }
    MisionPublicada(const MisionPublicada&) = delete;
    MisionPublicada& operator=(const MisionPublicada&) = delete;

private:
    Mision* anterior;
};

TEST_F(EntornoMision, TheKeyboardDrivingOfACharacterIsItsPanels)
{
    MisionPublicada publicada(&mision);
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_NE(mision.GetInterfaz(), nullptr);
    ASSERT_TRUE(mision.GetInterfaz()->IsCargada());
    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* panel = dynamic_cast<SubInterfaz*>(GetControlInterfazDeBicho(comando));
    ASSERT_NE(panel, nullptr);
    ServiciosPersonajes& servicios = GetServiciosPersonajes();
    ASSERT_NE(dynamic_cast<ServiciosPersonajesMision*>(&servicios), nullptr);
    ASSERT_FALSE(panel->IsControlTeclado());
    // The seat's byte of the character's control, and the interface's switch, both reach it.
    struct Caso {
        const char* nombre;
        void (*enciende)(ServiciosPersonajes&, Bicho*);
        void (*apaga)(ServiciosPersonajes&, Bicho*);
    } casos[] = {
        {"the control's byte",
         [](ServiciosPersonajes& s, Bicho* b) { s.SetTecladoControl(GetControlInterfazDeBicho(b), true); },
         [](ServiciosPersonajes& s, Bicho* b) { s.SetTecladoControl(GetControlInterfazDeBicho(b), false); }},
        {"the interface's switch", [](ServiciosPersonajes& s, Bicho* b) { s.EmpiezaControlTeclado(b); },
         [](ServiciosPersonajes& s, Bicho* b) { s.TerminaControlTeclado(b); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.enciende(servicios, comando);
        EXPECT_TRUE(panel->IsControlTeclado());
        c.apaga(servicios, comando);
        EXPECT_FALSE(panel->IsControlTeclado());
    }
    // No control, nothing to mark.
    servicios.SetTecladoControl(nullptr, true);
    servicios.EmpiezaMirada(nullptr);
    servicios.TerminaMirada(comando);
}

}  // namespace
