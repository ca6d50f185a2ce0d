#pragma once
// Fixtures of the world loader's tests: the demo data set mounted, the data-file manager, and
// small stand-ins for the parts the loader reaches through narrow faces: views that draw nothing,
// named positions that read only their name and place, and section readers that record what they
// were handed. The bichos' animators and placed objects are the real ones, without graphics.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Percepcion/CarasVista.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/Mundo.h"
#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/SistemaFicheros.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"

namespace prueba_mundo {

// A named position that reads its name and its place.
class PosicionPrueba : public Posicion {
public:
    int32_t Lee(const NodoDatos* nodo) override
    {
        if (!nodo) return 1;
        if (nodo->GetHijo("NOMBRE")) {
            nodo->GetCadena("NOMBRE", nombre, sizeof nombre, "");
            nombrada = 1;
        }
        const NodoDatos* pos = nodo->GetHijo("POS");
        if (!pos) return nodo->GetHijo("FALLA") ? 1 : 0;
        char esc[64] = {};
        pos->GetCadena("ESC", esc, sizeof esc, "");
        float v[3] = {};
        pos->GetVector3("XYZ", v, 0, 0, 0);
        posicion = {v[0], v[1], 0.0f, nullptr};
        if (GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenarioPorNombre(esc) : nullptr)
            posicion.poligono = g->GetPoligonoBajoPunto(v[0], v[1], v[2]);
        return 0;
    }
    void ActualizaPosicion() override { ++actualizaciones; }
    int actualizaciones = 0;
};

inline Posicion* CreaPosicionPrueba() { return new PosicionPrueba; }

// A section reader that records the node it was handed and answers as told.
class LectorGrabador : public LectorSeccionMundo {
public:
    explicit LectorGrabador(int32_t r = 0) : respuesta(r) {}
    int32_t Lee(Mundo&, const NodoDatos* seccion) override
    {
        ++lecturas;
        recibida = seccion;
        return respuesta;
    }
    void PreparaTrasCarga(Mundo&) override { ++preparaciones; }
    int32_t respuesta = 0;
    int lecturas = 0;
    int preparaciones = 0;
    const NodoDatos* recibida = nullptr;
};

inline int32_t g_dificultad = 1;

// The running game's animators' face, with drawing layers for each of the world's scenarios
// (they keep the objects placed in them and draw nothing): the world is loaded with what the
// game gives it, the mission's graphic libraries and representations, and scenery that draws
// itself from a library of its own (a garage door) is set up as in the game.
class LibreriasMision : public ServiciosAnimadorMundo {
public:
    // The registry of animation definitions the game's installer makes, when none is there.
    LibreriasMision()
    {
        if (g_RegistroDefAnimacion == nullptr) {
            registro = std::make_unique<RegistroDefAnimacion>();
            registro->SetActivo();
            g_RegistroDefAnimacion = registro.get();
        }
        EmpiezaMision();
    }
    ~LibreriasMision() override
    {
        TerminaMision();
        if (g_RegistroDefAnimacion == registro.get()) g_RegistroDefAnimacion = nullptr;
    }
    CapasVista* GetCapas(int32_t i) override
    {
        const ListaEscenarios* escenarios = g_Mundo != nullptr ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
        return escenarios != nullptr && i >= 0 && i < escenarios->GetNumEscenarios() ? &capas[i] : nullptr;
    }
    std::map<int32_t, prueba::CapasPrueba> capas;
    std::unique_ptr<RegistroDefAnimacion> registro;
};

// The demo data set mounted and every face the loader needs filled with the stand-ins above;
// the world is `g_Mundo` for the test.
class EntornoMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string base = BRDL_DIR_DEMO;
        ASSERT_EQ(sistema.Inicializa(base.c_str()), 0);
        ASSERT_EQ(sistema.Monta((base + "DATA2.PCK").c_str(), false), 0);
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        gestorAnterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        PonCreaPosicion(&CreaPosicionPrueba);
        PonFuncionDificultad([] { return g_dificultad; });
        // As a mission does before its world: the characters take path tools, route supports and
        // path requests from these pools.
        ASSERT_EQ(CreaPoolsNavegacionMision(), 0);
        mundo = std::make_unique<Mundo>();
        mundo->SetServiciosEscenarios({&prueba_escenarios::CreaVistaFalsa, nullptr, &vistas});
        InstalacionJuego::PublicaMundo(mundo.get());
        // The demo's characters have motors, which the motors' face makes and configures, and
        // visions, which the senses' face configures.
        PonServiciosMotorBicho(&motores);
        PonServiciosSentidosBicho(&sentidos);
    }
    void TearDown() override
    {
        // The motors go with their bichos through the face, which a fixture's game installation
        // may have taken down already.
        PonServiciosMotorBicho(&motores);
        PonServiciosSentidosBicho(&sentidos);
        mundo.reset();
        if (preparadoComoJuego) InstalacionJuego::Instancia().TerminaMision();
        preparadoComoJuego = false;
        if (librerias != nullptr && &GetServiciosAnimador() == librerias.get()) PonServiciosAnimador(nullptr);
        librerias.reset();
        LiberaNavegacionMision();
        PonServiciosMotorBicho(nullptr);
        PonServiciosSentidosBicho(nullptr);
        InstalacionJuego::PublicaMundo(nullptr);
        for (int32_t p = 0; p < NUM_PASOS_MUNDO; ++p) PonLectorSeccionMundo(PasoMundo(p), nullptr);
        PonFuncionDificultad(nullptr);
        PonCreaPosicion(nullptr);
        g_GestorFicherosDatos = gestorAnterior;
        g_SistemaFicheros = sistemaAnterior;
    }
    // The demo mission loaded into a world the game's installer prepared, as a mission of the game
    // is: the scenarios get the game's views, with the drawing layers the scenery effects place
    // their emitters in, and the animators start their mission (and end it in `TearDown`). The
    // game must be installed.
    int32_t CargaDemoComoJuego()
    {
        if (InstalacionJuego::Instancia().PreparaMundo(*mundo) != 0) return 1;
        preparadoComoJuego = true;
        return CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS");
    }
    // The demo mission loaded with the fixture's scenario views and the mission's graphic
    // libraries the running game gives its world (`LibreriasMision`), which the scenery that
    // draws itself needs to be set up.
    int32_t CargaDemo()
    {
        if (librerias == nullptr) librerias = std::make_unique<LibreriasMision>();
        PonServiciosAnimador(librerias.get());
        return CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS");
    }
    // Loads a mission text held in memory, with an optional base text, from the demo folder.
    int32_t CargaTexto(const std::string& mision, const std::string& base = "")
    {
        datosMision = std::make_unique<prueba_escenarios::Datos>(mision);
        if (!base.empty()) datosBase = std::make_unique<prueba_escenarios::Datos>(base);
        return !mundo->Carga(datosMision->Hijo("MUNDO"), datosBase ? datosBase->Hijo("MUNDO") : nullptr,
                             "DATA\\MISIONES\\DEMO\\");
    }
    // Whether the world holds nothing a load creates.
    void EsperaVacio() const
    {
        EXPECT_EQ(mundo->IsCargado(), 0);
        EXPECT_TRUE(mundo->Listas().GetBichos().GetElementos().IsVacia());
        EXPECT_TRUE(mundo->Listas().GetBichos().pendientes.IsVacia());
        EXPECT_TRUE(mundo->Listas().GetEntes().IsVacia());
        EXPECT_FALSE(mundo->Gestores().GetGeometrias());
        EXPECT_FALSE(mundo->Gestores().GetEscenarios());
        EXPECT_FALSE(mundo->Gestores().GetBancoPosiciones());
        EXPECT_FALSE(mundo->Gestores().GetZonasPerdidas());
        EXPECT_FALSE(mundo->Gestores().GetPuntosHuida());
        EXPECT_FALSE(mundo->Gestores().GetDirectorioAnims());
        EXPECT_FALSE(mundo->Gestores().GetReservaRegistros());
        EXPECT_EQ(mundo->GetPuntosSalida(), nullptr);
        EXPECT_EQ(mundo->GetNumPuntosSalida(), 0);
        EXPECT_EQ(mundo->GetBichosPorEscenario(), nullptr);
    }

    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* gestorAnterior = nullptr;
    prueba_escenarios::RegistroVistas vistas;
    ServiciosBichoJuego motores;
    ServiciosSentidosVista sentidos;
    std::unique_ptr<Mundo> mundo;
    std::unique_ptr<prueba_escenarios::Datos> datosMision, datosBase;
    bool preparadoComoJuego = false;
    std::unique_ptr<LibreriasMision> librerias;
};

// A mission with the demo exterior as its one scenario, and `resto` added to its "MUNDO".
inline std::string MisionExterior(const std::string& resto)
{
    return "[ .MUNDO [ .ESCENARIOS ( [ .NOMBRE EXTERIOR .TIPO 2D .SECTORES EXTERIOR.SEC .FICHERO EXTERIOR.VIS ] ) " +
           resto + " ] ]";
}

}  // namespace prueba_mundo
