// The key configuration's entries read from a mapping, an interface and a groups file written
// here: which buttons are shown, their letters and groups; choosing, refusing and swapping
// letters; the player's mapping rebuilt from the default one and read back by the key mapper.
#include "Main/GestorRatonPrueba.h"

#include <map>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Input/TablaComandosJuego.h"
#include "frontend/Menus/ModeloConfTeclado.h"

namespace {

std::string Mapeado(const std::string& enlaces)
{
    return "[\n  .RANGOS_JOYSTICK ( -7 0 7 )\n  .MAPEADO_JVKEYS \n  (\n" + enlaces + "\n  )\n]";
}

const char* const kDefecto = "    ( OJO ( KEY_K ) )\n"
                             "    ( CAMARA ( KEY_K ) )\n"
                             "    ( MAPA ( KEY_M ) )\n"
                             "    ( MAPA ( JOY_BOTON_2 ) )\n"
                             "    ( BOTON_PISTOLA ( KEY_ALT KEY_P ) )\n"
                             "    ( BOTON_CUCHILLO ( KEY_Z ) )\n"
                             "    ( INTERROGACION ( KEY_F1 ) )\n";

// Button sets: four pictures in the library the loader knows, one missing, one in a library
// outside the interface folder.
const char* const kInterfaz = R"([
  .BOTONES (
    [ .INFOBOTON ( OJO ( ( OJO_N OJO_P ) ) ) .LIBRERIA "BOTONES.GRL" ]
    [ .INFOBOTON ( MAPA ( ( MAPA_N ) ) ) .LIBRERIA "BOTONES.GRL" ]
    [ .INFOBOTON ( PISTOLA ( ( PISTOLA_N ) ) ) .LIBRERIA "BOTONES.GRL" ]
    [ .INFOBOTON ( RIFLE ( ( RIFLE_N ) ) ) .LIBRERIA "BOTONES.GRL" ]
    [ .INFOBOTON ( SINIMAGEN ( ( FALTA_N ) ) ) .LIBRERIA "BOTONES.GRL" ]
    [ .INFOBOTON ( FUERA ( ( OJO_N ) ) ) .LIBRERIA "../FUERA.GRL" ]
  )
  .DUENOS (
    ( ( BOTON [ .ELEM MAPA .BMPS MAPA .JVKEY DEL_DUENO_CERO .BRANDOLAR ( TODOS ) ] ) )
    ( ( BOTON [ .ELEM OJO .BMPS OJO .JVKEY OJO .HTIP HOJO .BRANDOLAR ( TODOS ) ] )
      ( BOTON [ .ELEM CAMARA .BMPS OJO .JVKEY CAMARA .BRANDOLAR ( COMANDO ESPIA ) ] ) )
    ( ( BOTON [ .ELEM MAPA .BMPS MAPA .JVKEY MAPA .BRANDOLAR ( GRUPO ) ] )
      ( BOTON [ .ELEM PISTOLA .BMPS PISTOLA .JVKEY BOTON_PISTOLA .BRANDOLAR ( ALIADOS ) ] ) )
    ( ( BOTON [ .ELEM RIFLE_ASOMADO .BMPS RIFLE .JVKEY BOTON_CUCHILLO .BRANDOLAR ( TODOS ) ] )
      ( BOTON [ .ELEM BOTIQUIN .BMPS SINIMAGEN .JVKEY BOTON_BOTIQUIN .BRANDOLAR ( TODOS ) ] )
      ( BOTON [ .ELEM CUCHILLO .BMPS FUERA .JVKEY BOTON_GRANADA .BRANDOLAR ( TODOS ) ] )
      ( BOTON [ .ELEM RIFLE .BMPS RIFLE .JVKEY BOTON_RIFLE ] )
      ( BOTON [ .ELEM NO_ES_UN_ELEMENTO .BMPS RIFLE .JVKEY BOTON_METRALLETA .BRANDOLAR ( TODOS ) ] )
      ( BOTON [ .ELEM CUCHILLO .JVKEY INTERROGACION ] ) )
  )
])";

// Groups out of bounds (negative, huge) are refused: those commands get groups of their own.
const char* const kGrupos = "[ .GRUPOS_TECLAS_ACCIONES ( ( OJO 0 ) ( CAMARA 0 ) ( MAPA 1 ) ( BOTON_PISTOLA 2 ) "
                            "( BOTON_CUCHILLO 3 ) ( BOTON_BOTIQUIN -4 ) ( BOTON_GRANADA 2147483647 ) ) ]";

class CargadorPrueba : public CargadorImagenesConfTeclado {
public:
    bool Carga(const char* libreria, const char* imagen, EntradaConfTecla& entrada) override
    {
        pedidas.push_back(std::string(libreria) + ":" + imagen);
        if (std::string(imagen).rfind("FALTA", 0) == 0) return false;
        entrada.imagen = &imagenes[imagen];
        return true;
    }
    std::map<std::string, GEImagenBitmap> imagenes;
    std::vector<std::string> pedidas;
};

class ConfTecladoTest : public EntradaPrueba {
protected:
    void SetUp() override
    {
        EntradaPrueba::SetUp();
        Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", Mapeado(kDefecto));
        Escribe("DATA/INTERFAZ/INTERFAZ.MSB", kInterfaz);
        Escribe("DATA/INTERFAZ/GRUPOSACCIONES.MSB", kGrupos);
    }
    const EntradaConfTecla& Entrada(const char* comando)
    {
        for (const EntradaConfTecla& e : modelo.GetEntradas())
            if (e.comando == comando) return e;
        static EntradaConfTecla ninguna;
        ADD_FAILURE() << "no entry " << comando;
        return ninguna;
    }
    int32_t Grupo(const char* comando) { return Entrada(comando).grupo; }

    CargadorPrueba cargador;
    ModeloConfTeclado modelo;
};

TEST_F(ConfTecladoTest, EntriesTakeLettersGroupsAndPicturesAndOnlySomeAreShown)
{
    ASSERT_TRUE(modelo.Carga(false, cargador));
    ASSERT_EQ(modelo.GetEntradas().size(), 10u);  // the owners 1 to 3 only
    struct Caso {
        const char* comando;
        bool mostrada;
        char letra;
        int32_t grupo;
        uint32_t personajes;
    };
    const Caso casos[] = {
        {"OJO", true, 'K', 0, ModeloConfTeclado::TODOS},
        {"CAMARA", true, 'K', 0, ModeloConfTeclado::COMANDO | ModeloConfTeclado::ESPIA},
        {"MAPA", true, 'M', 1, ModeloConfTeclado::GRUPO},
        {"BOTON_PISTOLA", true, 0, 2, ModeloConfTeclado::ALIADOS},  // two keys: no letter
        {"BOTON_CUCHILLO", false, 'Z', 3, ModeloConfTeclado::TODOS},  // the second half of a shared key
        {"BOTON_BOTIQUIN", false, 0, 4, ModeloConfTeclado::TODOS},  // its picture is missing
        {"BOTON_GRANADA", false, 0, 5, ModeloConfTeclado::TODOS},  // its library is outside the folder
        {"BOTON_RIFLE", false, 0, 6, 0},  // no character has it
        {"BOTON_METRALLETA", false, 0, 7, ModeloConfTeclado::TODOS},  // not an interface element
        {"INTERROGACION", false, 0, 8, 0},  // no picture set: only its name, letter and group
    };
    for (const Caso& c : casos) {
        const EntradaConfTecla& e = Entrada(c.comando);
        EXPECT_EQ(e.IsMostrada(), c.mostrada) << c.comando;
        EXPECT_EQ(e.letra, c.letra) << c.comando;
        EXPECT_EQ(e.grupo, c.grupo) << c.comando;
        EXPECT_EQ(e.personajes, c.personajes) << c.comando;
    }
    EXPECT_EQ(modelo.GetNumGrupos(), 9);
    EXPECT_EQ(Entrada("OJO").ayuda, 0x484F4A4Fu);  // "HOJO", first letter high
    EXPECT_EQ(Entrada("CAMARA").ayuda, 0u);
    const std::vector<bool> mostrados = {true, true, true, false, false, false, false, false, false};
    for (int32_t g = 0; g < 9; ++g) EXPECT_EQ(modelo.IsGrupoMostrado(g), mostrados[size_t(g)]) << g;
    // The refused library is never asked for.
    for (const std::string& p : cargador.pedidas) EXPECT_EQ(p.rfind("BOTONES.GRL:", 0), 0u) << p;
    EXPECT_EQ(gestorDatos.GetNumFicheros(), 0u);

    // Without the groups file nothing is loaded.
    std::filesystem::remove(carpeta / "DATA/INTERFAZ/GRUPOSACCIONES.MSB");
    EXPECT_FALSE(modelo.Carga(false, cargador));
    EXPECT_TRUE(modelo.GetEntradas().empty());
    EXPECT_EQ(gestorDatos.GetNumFicheros(), 0u);
}

TEST_F(ConfTecladoTest, ChoosingALetterRefusesSwapsOrAssigns)
{
    ASSERT_TRUE(modelo.Carga(false, cargador));
    const int32_t ojo = Grupo("OJO"), mapa = Grupo("MAPA"), pistola = Grupo("BOTON_PISTOLA");
    struct Caso {
        int32_t grupo;
        char letra;
        ModeloConfTeclado::Resultado resultado;
    };
    const Caso casos[] = {{ojo, '1', ModeloConfTeclado::NO_LETRA},
                          {ojo, 'k', ModeloConfTeclado::NO_LETRA},  // the window upper-cases first
                          {ojo, 'K', ModeloConfTeclado::SIN_CAMBIO},
                          {ojo, 'M', ModeloConfTeclado::OCUPADA},
                          {pistola, 'K', ModeloConfTeclado::OCUPADA}};
    for (const Caso& c : casos) {
        EXPECT_EQ(modelo.EligeLetra(c.grupo, c.letra), c.resultado) << c.letra;
        EXPECT_EQ(modelo.GetLetraGrupo(ojo), 'K');
        EXPECT_EQ(modelo.GetLetraGrupo(mapa), 'M');
        EXPECT_EQ(modelo.GetLetraGrupo(pistola), 0);
    }
    // Yes to the used key: K and M change places, for every command of the group.
    modelo.Intercambia(ojo, 'M');
    EXPECT_EQ(Entrada("OJO").letra, 'M');
    EXPECT_EQ(Entrada("CAMARA").letra, 'M');
    EXPECT_EQ(Entrada("MAPA").letra, 'K');
    // A group without a letter that takes one leaves the other without.
    modelo.Intercambia(pistola, 'K');
    EXPECT_EQ(modelo.GetLetraGrupo(pistola), 'K');
    EXPECT_EQ(modelo.GetLetraGrupo(mapa), 0);
    EXPECT_FALSE(modelo.IsLetraUsada('P'));
    // Z belongs only to a hidden shared key: it is free.
    EXPECT_FALSE(modelo.IsLetraUsada('Z'));
    EXPECT_EQ(modelo.EligeLetra(mapa, 'Z'), ModeloConfTeclado::ASIGNADA);
    EXPECT_EQ(modelo.GetLetraGrupo(mapa), 'Z');
    EXPECT_EQ(Entrada("BOTON_CUCHILLO").letra, 'Z');
}

TEST_F(ConfTecladoTest, SavingRebuildsTheDefaultBindingsAndTheMapperReadsThem)
{
    ASSERT_TRUE(modelo.Carga(false, cargador));
    modelo.Intercambia(Grupo("OJO"), 'M');
    modelo.Intercambia(Grupo("BOTON_PISTOLA"), 'Q');
    ASSERT_EQ(modelo.Graba(sistema), 0);
    // Every binding of a shown command takes its letter (the map's device binding too); the
    // others keep their keys as they were.
    EXPECT_EQ(Lee("OUTPUT/MAPEADOINPUT.MSB"), Mapeado("    ( OJO ( KEY_M ) )\n"
                                                      "    ( CAMARA ( KEY_M ) )\n"
                                                      "    ( MAPA ( KEY_K ) )\n"
                                                      "    ( MAPA ( KEY_K ) )\n"
                                                      "    ( BOTON_PISTOLA ( KEY_Q ) )\n"
                                                      "    ( BOTON_CUCHILLO ( KEY_Z ) )\n"
                                                      "    ( INTERROGACION ( KEY_F1 ) )\n"));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "OUTPUT/MAPEADOINPUT.MSB.NUEVO"));

    // The mapper reads the player's file: M is the eye now, K the map.
    MapeadorInput mapeador;
    ASSERT_EQ(mapeador.Inicializa(), 0);
    EventoInput tecla, comando;
    tecla.tipo = EVT_TECLA_PULSADA;
    tecla.param1 = 'M';
    ASSERT_TRUE(mapeador.TraduceEvento(tecla, comando));
    const auto* lista = mapeador.GetListaComandos(comando.param1);
    ASSERT_NE(lista, nullptr);
    std::vector<int32_t> comandos(lista->begin() + 1, lista->begin() + 1 + (*lista)[0]);
    EXPECT_EQ(comandos, (std::vector<int32_t>{BuscaIndiceNombre("OJO"), BuscaIndiceNombre("CAMARA")}));

    // A shown command without a letter (the pistol's two keys) is dropped; one with a letter that
    // the default file lacks (the map) is appended.
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB",
            Mapeado("    ( OJO ( KEY_K ) )\n    ( BOTON_PISTOLA ( KEY_ALT KEY_P ) )\n"));
    ASSERT_TRUE(modelo.Carga(true, cargador));
    EXPECT_EQ(modelo.EligeLetra(Grupo("MAPA"), 'Q'), ModeloConfTeclado::ASIGNADA);
    ASSERT_EQ(modelo.Graba(sistema), 0);
    EXPECT_EQ(Lee("OUTPUT/MAPEADOINPUT.MSB"), Mapeado("    ( OJO ( KEY_K ) )\n    ( MAPA ( KEY_Q ) )\n"));
    EXPECT_EQ(gestorDatos.GetNumFicheros(), 0u);
}

TEST_F(ConfTecladoTest, ResetReadsTheDefaultsAndMissingFilesSaveOnlyTheFrame)
{
    Escribe("OUTPUT/MAPEADOINPUT.MSB", Mapeado("    ( OJO ( KEY_J ) )\n    ( MAPA ( KEY_M ) )\n"));
    ASSERT_TRUE(modelo.Carga(false, cargador));
    EXPECT_EQ(modelo.GetLetraGrupo(Grupo("OJO")), 'J');
    // Reset, then leave: the default letters are saved.
    ASSERT_TRUE(modelo.Carga(true, cargador));
    EXPECT_EQ(modelo.GetLetraGrupo(Grupo("OJO")), 'K');
    ASSERT_EQ(modelo.Graba(sistema), 0);
    EXPECT_NE(Lee("OUTPUT/MAPEADOINPUT.MSB").find("( OJO ( KEY_K ) )"), std::string::npos);
    // A damaged player file: the default one is read instead.
    Escribe("OUTPUT/MAPEADOINPUT.MSB", "[ .MAPEADO_JVKEYS ( ( OJO ( KEY_J ");
    ASSERT_TRUE(modelo.Carga(false, cargador));
    EXPECT_EQ(modelo.GetLetraGrupo(Grupo("OJO")), 'K');
    // Nothing to read at all: the window is empty and saving writes the file's frame.
    std::filesystem::remove(carpeta / "DATA/INTERFAZ/MAPEADOINPUT.MSB");
    std::filesystem::remove(carpeta / "OUTPUT/MAPEADOINPUT.MSB");
    EXPECT_FALSE(modelo.Carga(false, cargador));
    ASSERT_EQ(modelo.Graba(sistema), 0);
    EXPECT_EQ(Lee("OUTPUT/MAPEADOINPUT.MSB"), "[\n  .RANGOS_JOYSTICK ( 0 0 0 )\n  .MAPEADO_JVKEYS \n  (\n\n  )\n]");
    EXPECT_EQ(gestorDatos.GetNumFicheros(), 0u);
}

}  // namespace
