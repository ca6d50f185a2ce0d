#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"
#include "ObjetoPrueba.h"

namespace {

// One row of the transfer rules: the carrier's side and state, the receiver's, the item's bytes,
// and the two answers.
struct CasoTransferencia {
    const char* nombre;
    int32_t bandoPortador;
    uint32_t entidadPortador, criaturaPortador;
    int32_t bandoReceptor;
    uint32_t entidadReceptor, criaturaReceptor;
    int32_t tipoObjeto;
    uint8_t aAleman, enUso;
    bool transferible, sustraible;
};

TEST(BichoTransferencia, TablaDeReglas)
{
    const CasoTransferencia casos[] = {
        {"aliado a aliado", BANDO_ALIADO, 0, 0, BANDO_ALIADO, 0, 0, OBJ_BOTIQUIN, 0, 0, true, true},
        {"aliado a neutral", BANDO_ALIADO, 0, 0, BANDO_NEUTRAL, 0, 0, OBJ_BOTIQUIN, 0, 0, true, true},
        {"en uso nunca", BANDO_ALIADO, 0, 0, BANDO_ALIADO, 0, 0, OBJ_BOTIQUIN, 0, 1, false, true},
        {"aliado a aleman vivo", BANDO_ALIADO, 0, 0, BANDO_ALEMAN, 0, 0, OBJ_BOTIQUIN, 0, 0, false, true},
        {"aliado a aleman vivo si se permite", BANDO_ALIADO, 0, 0, BANDO_ALEMAN, 0, 0, OBJ_BOTIQUIN, 1, 0, true, true},
        {"aliado a aleman muerto", BANDO_ALIADO, 0, 0, BANDO_ALEMAN, 0x1, 0, OBJ_BOTIQUIN, 0, 0, true, true},
        {"aliado a aleman fuera de combate", BANDO_ALIADO, 0, 0, BANDO_ALEMAN, 0, 0x8000000, OBJ_BOTIQUIN, 0, 0, true,
         true},
        {"aliado a aleman 0x100", BANDO_ALIADO, 0, 0, BANDO_ALEMAN, 0, 0x100, OBJ_BOTIQUIN, 0, 0, true, true},
        {"arma de aleman vivo", BANDO_ALEMAN, 0, 0, BANDO_ALIADO, 0, 0, OBJ_PISTOLA, 0, 0, false, false},
        {"botiquin de aleman vivo", BANDO_ALEMAN, 0, 0, BANDO_ALIADO, 0, 0, OBJ_BOTIQUIN, 0, 0, true, true},
        {"arma de aleman 0x100", BANDO_ALEMAN, 0, 0x100, BANDO_ALIADO, 0, 0, OBJ_PISTOLA, 0, 0, true, true},
        {"arma de aleman 0x100 y 0x80000", BANDO_ALEMAN, 0, 0x80100, BANDO_ALIADO, 0, 0, OBJ_TRAJE, 0, 0, false, false},
        {"arma de aleman muerto", BANDO_ALEMAN, 0x20, 0, BANDO_ALIADO, 0, 0, OBJ_RIFLE, 0, 0, true, true},
        {"arma de aleman muerto protegido", BANDO_ALEMAN, 0x20000001, 0, BANDO_ALIADO, 0, 0, OBJ_RIFLE, 0, 0, true,
         false},
        {"tipo 99 nunca se sustrae", BANDO_ALEMAN, 0, 0, BANDO_ALIADO, 0, 0, 99, 0, 0, false, false},
        {"de neutral", BANDO_NEUTRAL, 0, 0, BANDO_ALEMAN, 0, 0, OBJ_PISTOLA, 0, 0, true, true},
    };
    for (const CasoTransferencia& c : casos) {
        Bicho portador, receptor;
        ObjetoPrueba objeto(c.tipoObjeto);
        portador.SetBandoActual(c.bandoPortador);
        portador.PonEstado(PALABRA_ENTIDAD, c.entidadPortador);
        portador.PonEstado(PALABRA_CRIATURA, c.criaturaPortador);
        receptor.SetBandoActual(c.bandoReceptor);
        receptor.PonEstado(PALABRA_ENTIDAD, c.entidadReceptor);
        receptor.PonEstado(PALABRA_CRIATURA, c.criaturaReceptor);
        objeto->PonPortador(&portador);
        objeto->SetTransferibleAAleman(c.aAleman);
        objeto->SetEnUso(c.enUso);
        EXPECT_EQ(objeto->IsTransferibleA(&receptor), c.transferible) << c.nombre;
        EXPECT_EQ(objeto->IsSustraible(), c.sustraible) << c.nombre;
    }
    ObjetoPrueba suelto(OBJ_BOTIQUIN);
    Bicho alguien;
    EXPECT_TRUE(suelto->IsTransferibleA(nullptr));
    EXPECT_FALSE(suelto->IsTransferibleA(&alguien));  // not carried
    EXPECT_FALSE(suelto->IsSustraible());
}

class BichoPilas : public ::testing::Test {
protected:
    BichoPilas()
    {
        portados.Inicializa(&portador);
        portador.SetObjetosPortados(&portados);
    }
    ~BichoPilas() override
    {
        portador.SueltaObjetosPortados();
        portados.Vacia();
    }
    Bicho portador;
    ObjetosPortados portados;
};

TEST_F(BichoPilas, ArmasYCargadores)
{
    ObjetoPrueba pistola(OBJ_PISTOLA), cargador(OBJ_CARGADOR), nueva(OBJ_PISTOLA), infinita(OBJ_PISTOLA);
    Arma(pistola, 1, 4);
    Cargador(cargador, 8, 1, 1);
    Arma(nueva, 1, 2);
    Arma(infinita, 1, MUNICION_INFINITA);
    portados.Anade(pistola.Ptr());
    EXPECT_EQ(portador.BuscaPilaParaObjeto(infinita.Ptr()), nullptr);
    // A magazine onto the pistol loads it and is used up.
    EXPECT_EQ(portador.FusionaObjeto(cargador.Ptr()), cargador.Ptr());
    EXPECT_EQ(pistola.datos[1], 12);
    // A pistol onto a carried magazine loads the new pistol and uses up the magazine.
    portados.Anade(cargador.Ptr());
    EXPECT_EQ(portador.BuscaPilaParaObjeto(nueva.Ptr()), cargador.Ptr());
    EXPECT_EQ(portador.FusionaObjeto(nueva.Ptr()), cargador.Ptr());
    EXPECT_EQ(nueva.datos[1], 10);
    EXPECT_EQ(portador.FusionaObjeto(nullptr), nullptr);
}

TEST_F(BichoPilas, UniformesTraposYDocumentos)
{
    ParametrosPrueba parametros;
    ObjetoPrueba uniforme(OBJ_TRAJE), nuevo(OBJ_TRAJE), trapo(OBJ_TRAPO);
    DatosTraje pila, otro;
    pila.tipoTraje = otro.tipoTraje = TRAJE_TIPO_UNIFORME;
    pila.rango = otro.rango = 2;
    pila.desgaste = 20;
    otro.desgaste = 10;
    pila.claves[0] = 3;
    otro.claves[0] = 3;
    uniforme->SetTipoCompor(OBJ_TRAJE, &pila);
    nuevo->SetTipoCompor(OBJ_TRAJE, &otro);
    trapo.datos[0] = 5;
    trapo.datos[1] = 2;
    portados.Anade(uniforme.Ptr());
    EXPECT_EQ(portador.FusionaObjeto(nuevo.Ptr()), nuevo.Ptr());
    EXPECT_EQ(pila.desgaste, 30);
    EXPECT_EQ(pila.unidades, 2);
    EXPECT_EQ(portador.FusionaObjeto(trapo.Ptr()), trapo.Ptr());
    EXPECT_EQ(pila.desgaste, 35);

    ObjetoPrueba docA(OBJ_DOCUMENTOS), docB(OBJ_DOCUMENTOS), docC(OBJ_DOCUMENTOS);
    docA.datos[0] = 1;
    docB.datos[0] = 2;
    docC.datos[0] = 4;
    portados.Anade(docA.Ptr());
    portador.FusionaObjeto(docB.Ptr());
    EXPECT_EQ(docA->GetCodigoAyuda(), 0u);
    portador.FusionaObjeto(docC.Ptr());
    EXPECT_EQ(docA.datos[0], 7);
    EXPECT_EQ(docA->GetCodigoAyuda(), 0x444F4A55u);
}

TEST_F(BichoPilas, AmpollasYJeringuillas)
{
    ObjetoPrueba jeringuilla(OBJ_JERINGUILLA), ampolla(OBJ_AMPOLLA);
    jeringuilla.datos[0] = 2;
    ampolla.datos[0] = 1;
    ampolla.datos[1] = 3;
    portados.Anade(jeringuilla.Ptr());
    EXPECT_EQ(portador.FusionaObjeto(ampolla.Ptr()), ampolla.Ptr());
    EXPECT_EQ(jeringuilla.datos[0], 5);
    ObjetoPrueba cuchillo(OBJ_CUCHILLO);
    EXPECT_EQ(portador.FusionaObjeto(cuchillo.Ptr()), nullptr);
}

// One row of the merge table: the kinds, the words of both items before, the stack's words after,
// and which item the merge used up.
struct CasoFusion {
    int32_t tipoPila, tipoNuevo;
    int32_t pila[3], nuevo[3];
    int32_t pilaDespues[3], nuevoDespues[3];
    bool gastaNuevo;
};

TEST_F(BichoPilas, TablaDeFusion)
{
    const CasoFusion casos[] = {
        {OBJ_BOTIQUIN, OBJ_BOTIQUIN, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {1, 0, 0}, true},
        {OBJ_GRANADA, OBJ_GRANADA, {1, 9, 0}, {4, 9, 0}, {5, 9, 0}, {4, 9, 0}, true},
        {OBJ_MOLOTOV, OBJ_MOLOTOV, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, true},
        {OBJ_LATA_COMIDA, OBJ_LATA_COMIDA, {3, 0, 0}, {2, 0, 0}, {5, 0, 0}, {2, 0, 0}, true},
        {OBJ_BOMBA_HUMO, OBJ_BOMBA_HUMO, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, true},
        {OBJ_BOMBA_GAS, OBJ_BOMBA_GAS, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, true},
        {OBJ_MINA, OBJ_MINA, {0, 0, 2}, {5, 5, 1}, {0, 0, 3}, {5, 5, 1}, true},
        {OBJ_MINA_CONTRACARRO, OBJ_MINA_CONTRACARRO, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 1}, true},
        {OBJ_TABACO, OBJ_TABACO, {15, 1, 0}, {20, 1, 0}, {35, 2, 0}, {20, 1, 0}, true},
        {OBJ_AMPOLLA, OBJ_AMPOLLA, {1, 3, 0}, {2, 6, 0}, {3, 9, 0}, {2, 6, 0}, true},
        {OBJ_JERINGUILLA, OBJ_AMPOLLA, {2, 0, 0}, {1, 3, 0}, {5, 0, 0}, {1, 3, 0}, true},
        {OBJ_AMPOLLA, OBJ_JERINGUILLA, {1, 3, 0}, {2, 0, 0}, {1, 3, 0}, {5, 0, 0}, false},
    };
    for (const CasoFusion& c : casos) {
        ObjetoPrueba pila(c.tipoPila), nuevo(c.tipoNuevo);
        for (int i = 0; i < 3; ++i) {
            pila.datos[i] = c.pila[i];
            nuevo.datos[i] = c.nuevo[i];
        }
        portados.Anade(pila.Ptr());
        ASSERT_EQ(portador.BuscaPilaParaObjeto(nuevo.Ptr()), pila.Ptr()) << c.tipoPila << " " << c.tipoNuevo;
        EXPECT_EQ(portador.FusionaObjeto(nuevo.Ptr()), c.gastaNuevo ? nuevo.Ptr() : pila.Ptr()) << c.tipoNuevo;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pila.datos[i], c.pilaDespues[i]) << c.tipoPila << " " << c.tipoNuevo << " word " << i;
            EXPECT_EQ(nuevo.datos[i], c.nuevoDespues[i]) << c.tipoPila << " " << c.tipoNuevo << " word " << i;
        }
        portados.QuitaSinRestaurar(pila.Ptr());
    }
    // The sheet ladder adds its sheets (word 45) unless the stack is in use.
    ObjetoPrueba escala(OBJ_ESCALA_SABANA), otra(OBJ_ESCALA_SABANA);
    escala.datos[45] = 2;
    otra.datos[45] = 3;
    portados.Anade(escala.Ptr());
    EXPECT_EQ(portador.FusionaObjeto(otra.Ptr()), otra.Ptr());
    EXPECT_EQ(escala.datos[45], 5);
    escala->SetEnUso(1);
    EXPECT_EQ(portador.FusionaObjeto(otra.Ptr()), otra.Ptr());
    EXPECT_EQ(escala.datos[45], 5);
}

// A character that records the mission events it hears.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_MISION) eventos.push_back(int32_t(*static_cast<uint32_t*>(parametro)));
    }
    std::vector<int32_t> eventos;
};

// The carrier's merges in a running world whose loaded mission logic has one character
// subscribed to event 77.
class DocumentosEnMision : public BichoPilas {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        ASSERT_EQ(seccion.LeeTexto("[ ]", nullptr), 0);
        auto* logica = new Intendencia;
        PonPropio(mundo.Gestores().GetIntendencia(), logica);
        ASSERT_EQ(logica->Carga(seccion.GetRaiz()), 0);
        oyente = new Bicho;
        ASSERT_EQ(oyente->Crea("Oyente", "ALIADO", "", nullptr), 0);
        oyente->PonCompor(&compor);
        ASSERT_TRUE(mundo.AnadeBicho(oyente));
        mundo.AplicaOperacionesListas();
        ASSERT_EQ(logica->EncolaEventoBicho(77, oyente), 0);
    }
    void TearDown() override
    {
        if (oyente) oyente->SueltaCompor();
        mundo.Libera();
        InstalacionJuego::RetiraMundo(&mundo);
    }
    FicheroDatosTexto seccion;
    Mundo mundo;
    Bicho* oyente = nullptr;
    ComporOyente compor;
};

TEST_F(DocumentosEnMision, DocumentosCompletosLanzanSuEvento)
{
    const std::vector<int32_t>& eventos = compor.eventos;
    ObjetoPrueba pila(OBJ_DOCUMENTOS), a(OBJ_DOCUMENTOS), b(OBJ_DOCUMENTOS), otra(OBJ_DOCUMENTOS),
        sinEvento(OBJ_DOCUMENTOS);
    pila.datos[0] = 1;
    pila.datos[1] = 77;
    a.datos[0] = 2;
    b.datos[0] = 4;
    portados.Anade(pila.Ptr());
    portador.FusionaObjeto(a.Ptr());
    EXPECT_TRUE(eventos.empty());
    portador.FusionaObjeto(b.Ptr());
    EXPECT_EQ(eventos, std::vector<int32_t>{77});
    // Every later merge that leaves the set whole raises it again.
    portador.FusionaObjeto(a.Ptr());
    EXPECT_EQ(eventos, (std::vector<int32_t>{77, 77}));
    portados.QuitaSinRestaurar(pila.Ptr());

    // A set without an event gets the help tip only.
    otra.datos[0] = 3;
    sinEvento.datos[0] = 4;
    portados.Anade(otra.Ptr());
    portador.FusionaObjeto(sinEvento.Ptr());
    EXPECT_EQ(eventos.size(), 2u);
    EXPECT_EQ(otra->GetCodigoAyuda(), 0x444F4A55u);
}

}  // namespace
