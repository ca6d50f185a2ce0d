// Named positions: reading an entry of the bank, occupying and reserving a post with its transfer
// door, window posts taking their transfer's place, and the save record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "base/AngulosBinarios.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

int32_t LeeEstadoPrueba(const NodoDatos* nodo, int32_t& indice, const char*)
{
    char nombre[32] = {};
    nodo->GetCadena("ESTADO_LOGICO", nombre, sizeof nombre, "");
    if (std::string(nombre) == "VENTANA_ABAJO") {
        indice = 3;
        return 0;
    }
    indice = -1;
    return 1;
}

class PosicionNombradaTest : public ::testing::Test {
protected:
    ~PosicionNombradaTest() override { PonLeeEstadoLogico(nullptr); }
    void Pon(Bicho& b, int32_t escena, Vector3D p)
    {
        b.PonPosicion(p);
        b.SetPoligono(suelo[escena]);
    }
    int32_t Lee(PosicionNombrada& p, const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return p.Lee(fichero.GetRaiz());
    }
    // Scenes "PATIO" (0) and "SOTANO" (1), each with its one floor polygon under every point used.
    prueba_mundo::EscenasNombradas escenas{{{"PATIO", std::vector<float>{-500, -500, 500, 500, 0}},
                                            {"SOTANO", std::vector<float>{-500, -500, 500, 500, 0}}}};
    PoligonoMapa* suelo[2] = {escenas.Suelo(0), escenas.Suelo(1)};
    FicheroDatosTexto fichero;
};

TEST_F(PosicionNombradaTest, ReadsAnEntry)
{
    PosicionNombrada p;
    ASSERT_EQ(Lee(p, "[ .NOMBRE Garita .ANGULO 90 .POS [ .XYZ ( 1 2 3 ) .ESC PATIO ] "
                     ".ZONA_TARGET ( ZonaA SOTANO ) .TRANSFER Ventana1 ]"),
              0);
    EXPECT_EQ(p.valida, 1);
    EXPECT_EQ(p.nombrada, 1);
    EXPECT_STREQ(p.nombre, "Garita");
    EXPECT_EQ(p.angulo, ANGULO_90);
    EXPECT_EQ(p.GetPosicion().y, 2.0f);
    EXPECT_EQ(p.GetPosicion().poligono, suelo[0]);
    EXPECT_EQ(GetNumEscenarioDePosicion(&p), 0);
    EXPECT_STREQ(p.nombreZona, "ZonaA");
    EXPECT_EQ(p.escenarioZona, 1);
    EXPECT_STREQ(p.nombreTransfer, "Ventana1");
    EXPECT_EQ(p.transfer, nullptr);  // no such bicho
    EXPECT_EQ(p.estado, 0);

    struct Caso {
        const char* texto;
        int32_t resultado;
        const char* zona;
    };
    const Caso casos[] = {
        {"[ .POS [ .XYZ ( 1 2 3 ) .ESC SOTANO ] ]", 0, ""},
        {"[ .POS [ .XYZ ( 1 2 3 ) .ESC SOTANO ] .ZONA_TARGET ( ZonaA ) ]", 0, ""},
        {"[ .POS [ .XYZ ( 1 2 3 ) .ESC SOTANO ] .ZONA_TARGET ( ZonaA PATIO Otra ) ]", 0, ""},
        {"[ .POS [ .XYZ ( 1 2 3 ) .ESC NINGUNA ] ]", 1, ""},
        // A target zone in a scenario the mission does not have refuses the entry.
        {"[ .POS [ .XYZ ( 1 2 3 ) .ESC SOTANO ] .ZONA_TARGET ( ZonaA NINGUNA ) ]", 1, "ZonaA"},
        {"[ .NOMBRE SinPos ]", 1, ""},
        {"[ .POS [ .XYZ ( 1 2 3 ) .ESC PATIO ] .ESTADO_LOGICO VENTANA_ABAJO ]", 1, ""},  // no reader yet
    };
    for (const Caso& c : casos) {
        PosicionNombrada q;
        EXPECT_EQ(Lee(q, c.texto), c.resultado) << c.texto;
        EXPECT_EQ(q.valida, c.resultado == 0 ? 1 : 0) << c.texto;
        EXPECT_EQ(q.angulo, 0u);
        EXPECT_STREQ(q.nombreZona, c.zona) << c.texto;
    }
    PonLeeEstadoLogico(LeeEstadoPrueba);
    PosicionNombrada q;
    EXPECT_EQ(Lee(q, "[ .POS [ .XYZ ( 1 2 3 ) .ESC PATIO ] .ESTADO_LOGICO VENTANA_ABAJO ]"), 0);
    EXPECT_EQ(q.estado, 3);
    EXPECT_EQ(Lee(q, "[ .POS [ .XYZ ( 1 2 3 ) .ESC PATIO ] .ESTADO_LOGICO VOLANDO ]"), 1);
    EXPECT_EQ(q.valida, 0);
    EXPECT_EQ(q.Lee(nullptr), 0);
    EXPECT_EQ(q.valida, 1);
}

// A post whose transfer is a door: a reservation keeps the door open, an occupation closes it
// when it ends.
TEST_F(PosicionNombradaTest, OccupyingAndReservingWithATransferDoor)
{
    Bicho puerta, guardia, otro;
    guardia.SetNombre("Guardia");
    DatosPuerta datos;
    datos.inutilizada = 0;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    PosicionNombrada p;
    p.transfer = &puerta;

    p.Reserva(&guardia);
    EXPECT_EQ(p.ocupante, &guardia);
    EXPECT_FALSE(datos.IsAbierta());  // a reservation does not touch the door
    p.DejaReserva();
    EXPECT_TRUE(datos.IsAbierta());
    p.ReservaYCierra();
    EXPECT_FALSE(datos.IsAbierta());
    p.DejaReserva();
    p.mantieneTransfer = 1;
    p.Libera(&otro);  // not the occupant
    EXPECT_EQ(p.ocupante, &guardia);
    p.Libera(&guardia);  // reserved: the door stays open
    EXPECT_EQ(p.ocupante, nullptr);
    EXPECT_STREQ(p.nombreOcupante, "");
    EXPECT_TRUE(datos.IsAbierta());

    datos.Cierra();
    p.Ocupa(&guardia);
    EXPECT_STREQ(p.nombreOcupante, "Guardia");
    EXPECT_TRUE(datos.IsAbierta());
    datos.Cierra();
    p.Ocupa(&otro);  // occupied: the first stays, the door opens again
    EXPECT_EQ(p.ocupante, &guardia);
    EXPECT_TRUE(datos.IsAbierta());
    p.LiberaSiempre();
    EXPECT_FALSE(datos.IsAbierta());
    p.SetOcupante(&otro);
    EXPECT_EQ(p.ocupante, &otro);
    EXPECT_FALSE(datos.IsAbierta());
}

// Only a door with its record is opened and closed as a transfer: a record published under
// another kind is left alone, and a door without a record is skipped.
TEST_F(PosicionNombradaTest, ATransferThatIsNoDoorIsNotOpened)
{
    struct Caso {
        const char* que;
        int32_t tipo;
        bool conDatos;
    };
    for (const Caso& c :
         {Caso{"another kind", 0, true}, Caso{"a door without its record", TIPO_COMPOR_PUERTA, false}}) {
        SCOPED_TRACE(c.que);
        Bicho transfer;
        DatosPuerta datos;
        datos.inutilizada = 0;
        transfer.SetTipoCompor(c.tipo, c.conDatos ? &datos : nullptr);
        PosicionNombrada p;
        p.transfer = &transfer;
        p.AbreTransfer();
        EXPECT_FALSE(datos.IsAbierta());
        datos.Abre();
        p.CierraTransfer();
        EXPECT_TRUE(datos.IsAbierta());
    }
}

bool g_ventanaAbierta = false;
int32_t g_aperturas = 0;
void AbreVentana(Bicho*)
{
    g_ventanaAbierta = true;
    ++g_aperturas;
}
void CierraVentana(Bicho*) { g_ventanaAbierta = false; }
bool IsVentanaAbierta(Bicho*) { return g_ventanaAbierta; }

// A post at a window: a reservation keeps the window open when it ends; an occupation closes it.
TEST_F(PosicionNombradaTest, AReservedPositionKeepsItsWindowOpen)
{
    Bicho ventana, guardia;
    ventana.PonTipoCompor(1);
    PosicionNombrada p;
    p.transfer = &ventana;
    p.Ocupa(&guardia);  // without the window's operations nothing is touched
    EXPECT_FALSE(g_ventanaAbierta);
    p.LiberaSiempre();
    PonOperacionesVentana({AbreVentana, CierraVentana, IsVentanaAbierta});
    p.Reserva(&guardia);
    p.DejaReserva();
    EXPECT_TRUE(g_ventanaAbierta);
    p.DejaReserva();  // an open window is not opened again
    EXPECT_EQ(g_aperturas, 1);
    p.Reserva(&guardia);  // reserved again by its occupant
    p.Libera(&guardia);
    EXPECT_TRUE(g_ventanaAbierta);
    p.Ocupa(&guardia);
    p.Libera(&guardia);
    EXPECT_FALSE(g_ventanaAbierta);
    PonOperacionesVentana({});
}

TEST_F(PosicionNombradaTest, WindowPostsTakeTheirTransfersPlace)
{
    Bicho ventana;
    Pon(ventana, 1, {7, 8, 9});
    for (int32_t estado = 0; estado < 12; ++estado) {
        PosicionNombrada p;
        p.posicion = {1, 1, 1, suelo[0]};
        p.estado = estado;
        p.transfer = &ventana;
        p.ActualizaPosicion();
        const bool enVentana = estado == 3 || estado == 4 || estado == 10 || estado == 11;
        EXPECT_EQ(p.posicion.poligono, enVentana ? suelo[1] : suelo[0]) << estado;
        EXPECT_EQ(p.posicion.x, enVentana ? 7.0f : 1.0f) << estado;
    }
}

TEST_F(PosicionNombradaTest, NamesAndPostures)
{
    PosicionNombrada p;
    EXPECT_EQ(p.SetNombre(std::string(31, 'N').c_str()), 0);
    EXPECT_EQ(p.nombrada, 1);
    EXPECT_EQ(p.SetNombre(std::string(32, 'M').c_str()), 1);
    EXPECT_EQ(p.nombre[0], 'N');
    EXPECT_TRUE(IsParapetoAbajo("parapeto_abajo"));
    EXPECT_FALSE(IsParapetoAbajo("PARAPETO"));
    EXPECT_FALSE(IsParapetoAbajo(nullptr));
    // The bank makes named positions and names the unnamed ones.
    PonCreaPosicion(CreaPosicionNombrada);
    BancoPosiciones banco;
    ASSERT_EQ(fichero.LeeTexto("( [ .NOMBRE Torre .POS [ .XYZ ( 0 0 0 ) .ESC PATIO ] ] "
                               "[ .POS [ .XYZ ( 1 0 0 ) .ESC SOTANO ] ] )",
                               nullptr),
              0);
    EXPECT_EQ(banco.Lee(fichero.GetRaiz()), 0);
    auto* segunda = dynamic_cast<PosicionNombrada*>(banco.BuscaPosicion("Torre_ 1"));
    ASSERT_NE(segunda, nullptr);
    EXPECT_EQ(segunda->GetPosicion().poligono, suelo[1]);
    banco.Libera();
    PonCreaPosicion(nullptr);
}

std::vector<uint8_t> Graba(PosicionNombrada& p)
{
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(p.GrabaCarga(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

TEST_F(PosicionNombradaTest, SaveRecordRoundTrips)
{
    Bicho guardia;
    guardia.SetNombre("Guardia");
    PosicionNombrada p;
    ASSERT_EQ(Lee(p, "[ .NOMBRE Garita .ANGULO 45 .POS [ .XYZ ( 1 2 3 ) .ESC PATIO ] .TRANSFER Ventana1 ]"), 0);
    p.Reserva(&guardia);
    const std::vector<uint8_t> datos = Graba(p);
    // Three flag bytes, three 32-byte names and three words, field by field with no filler; a
    // position (12 bytes and a polygon of two indices); a 32-byte name.
    EXPECT_EQ(datos.size(), 3u + 3u * 32u + 3u * 4u + 12u + 8u + 32u);
    PosicionNombrada q;
    FlujoLecturaMemoria r;
    r.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
    ASSERT_EQ(q.GrabaCarga(CARGA, &r), 0);
    EXPECT_STREQ(q.nombre, "Garita");
    EXPECT_STREQ(q.nombreOcupante, "Guardia");
    EXPECT_STREQ(q.nombreTransfer, "Ventana1");
    EXPECT_EQ(q.ocupante, nullptr);  // found again by name once the world is back
    EXPECT_EQ(q.mantieneTransfer, 1);
    EXPECT_EQ(q.angulo, ANGULO_45);
    EXPECT_EQ(q.posicion.z, 3.0f);
    EXPECT_EQ(Graba(q), datos);
    for (size_t n = 0; n < datos.size(); ++n) {
        PosicionNombrada c;
        FlujoLecturaMemoria rc;
        rc.SetDatos(datos.data(), static_cast<uint32_t>(n));
        EXPECT_NE(c.GrabaCarga(CARGA, &rc), 0) << n;
    }
    // A name filling its field loads ended inside it.
    std::vector<uint8_t> lleno = datos;
    std::memset(lleno.data() + 3, 'X', 32);
    r.SetDatos(lleno.data(), static_cast<uint32_t>(lleno.size()));
    ASSERT_EQ(q.GrabaCarga(CARGA, &r), 0);
    EXPECT_EQ(std::strlen(q.nombre), 31u);
}

// A saved target zone whose scenario is not one of the world's fails the load instead of being
// looked up; without a zone name the scenario is not consulted.
TEST_F(PosicionNombradaTest, ASavedZoneInAnUnknownScenarioFailsTheLoad)
{
    PosicionNombrada p;
    ASSERT_EQ(Lee(p, "[ .NOMBRE Garita .POS [ .XYZ ( 1 2 3 ) .ESC PATIO ] .ZONA_TARGET ( ZonaA SOTANO ) ]"), 0);
    struct Caso {
        const char* zona;
        int32_t escenario;
        int32_t resultado;
    };
    const Caso casos[] = {{"ZonaA", 1, 0}, {"ZonaA", -1, 1}, {"ZonaA", -7, 1}, {"", -1, 0}};
    for (const Caso& c : casos) {
        std::strcpy(p.nombreZona, c.zona);
        p.escenarioZona = c.escenario;
        const std::vector<uint8_t> datos = Graba(p);
        PosicionNombrada q;
        FlujoLecturaMemoria r;
        r.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
        EXPECT_EQ(q.GrabaCarga(CARGA, &r), c.resultado) << c.zona << " " << c.escenario;
        EXPECT_EQ(q.zona, nullptr);
    }
}

}  // namespace
