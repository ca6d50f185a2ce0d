// The bicho's save record: a fully equipped bicho saves, loads and saves again to the same
// bytes; a record cut short, with a wrong marker or an impossible count is refused and leaves
// the bicho without parts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Accion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A part of another part of the game: its kind and one value that it saves.
struct ParteGuardada {
    ParteGrabada tipo;
    int32_t valor;
};

template <class T>
T* Opaca(ParteGuardada* p)
{
    return reinterpret_cast<T*>(p);
}

#define DESTRUYE(Clase)                                                                                                \
    void Destruye##Clase(Clase* p) override { Borra(p); }

// Makes the parts that later parts of the game build as small saved records and keeps count of the
// living ones; the built parts (animator, actions, placed objects, carried items, backpack,
// occupants) are the real ones, saved by their own records.
class PartesGuardadas : public ServiciosMotorBicho,
                        public ServiciosSentidosBicho,
                        public ServiciosVehiculoBicho,
                        public ServiciosNavegacionBicho,
                        public ServiciosGrabaBicho {
public:
    PartesGuardadas()
    {
        actual = this;
        PonServiciosMotorBicho(this);
        PonServiciosSentidosBicho(this);
        PonServiciosVehiculoBicho(this);
        PonServiciosNavegacionBicho(this);
        PonServiciosGrabaBicho(this);
    }
    ~PartesGuardadas() override
    {
        PonServiciosGrabaBicho(nullptr);
        PonServiciosNavegacionBicho(nullptr);
        PonServiciosVehiculoBicho(nullptr);
        PonServiciosSentidosBicho(nullptr);
        PonServiciosMotorBicho(nullptr);
        actual = nullptr;
        EXPECT_TRUE(vivas.empty()) << vivas.size() << " parts left alive";
        for (ParteGuardada* p : vivas) delete p;
    }
    ParteGuardada* Nueva(ParteGrabada tipo, int32_t valor = 0)
    {
        ParteGuardada* p = new ParteGuardada{tipo, valor};
        vivas.insert(p);
        return p;
    }
    template <class T>
    void Borra(T* parte)
    {
        ParteGuardada* p = reinterpret_cast<ParteGuardada*>(parte);
        EXPECT_EQ(vivas.erase(p), 1u);
        delete p;
    }

    Motor* CreaMotor(const char* c) override { return PorNombre<Motor>(PARTE_MOTOR, c); }
    DESTRUYE(Vista)
    DESTRUYE(Motor)
    DESTRUYE(Oido)
    DESTRUYE(Olfato)
    DESTRUYE(Habitaculo)
    DESTRUYE(DatosAproximacion)
    DESTRUYE(EstadoLogico)
    void DestruyeApuntador(AnimacionApuntado* p) override { Borra(p); }
    void DestruyePasajero(PasajeroBicho* p) override { Borra(p); }

    static bool EsReal(ParteGrabada tipo)
    {
        return tipo == PARTE_ANIMADOR || tipo == PARTE_ACCION || tipo == PARTE_OBJETO_MUNDO || tipo == PARTE_SILUETA ||
               tipo == PARTE_PORTADOS || tipo == PARTE_MOCHILA || tipo == PARTE_OCUPANTES || tipo == PARTE_COMPOR;
    }
    const char* GetNombreClase(ParteGrabada tipo, const void* parte) override
    {
        if (EsReal(tipo)) return ServiciosGrabaBicho::GetNombreClase(tipo, parte);
        return tipo == PARTE_VISTA ? "VistaTriangular" : "ClaseGuardada";
    }
    void* Crea(ParteGrabada tipo, Bicho* b) override
    {
        return EsReal(tipo) ? ServiciosGrabaBicho::Crea(tipo, b) : Nueva(tipo);
    }
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* b) override
    {
        if (EsReal(tipo)) return ServiciosGrabaBicho::Graba(tipo, direccion, flujo, parte, b);
        ParteGuardada* p = static_cast<ParteGuardada*>(parte);
        EXPECT_EQ(p->tipo, tipo);
        return GrabaCargaValor(direccion, &p->valor, flujo);
    }

    std::set<ParteGuardada*> vivas;

private:
    template <class T>
    T* PorNombre(ParteGrabada tipo, const char* clase)
    {
        return std::strcmp(clase, "ClaseGuardada") == 0 ? Opaca<T>(Nueva(tipo)) : nullptr;
    }
    static inline PartesGuardadas* actual = nullptr;
    static Vista* CreaVista() { return actual != nullptr ? Opaca<Vista>(actual->Nueva(PARTE_VISTA)) : nullptr; }
    static void DestruyeVistaFila(Vista* v)
    {
        if (actual != nullptr) actual->Borra(v);
    }
    static IdentidadClase IdentidadVista(const Vista*) { return &typeid(ParteGuardada); }
    prueba_bichos::FilaSustituta<Compor> compor{RegistroCompor::BuscaEntrada("ComporUsuario"),
                                                Entrada<prueba_bichos::ComporGrabador, Compor>("")};
    prueba_bichos::FilaSustituta<Vista> vista{RegistroVista::BuscaEntrada("VistaTriangular"),
                                              {"", &CreaVista, &DestruyeVistaFila, &IdentidadVista, nullptr}};
};

// A bicho with every part and most fields set to something other than their defaults.
void Equipa(Bicho& b, PartesGuardadas& partes)
{
    ASSERT_EQ(b.Crea("Equipado", "ALEMAN", "AYU1", nullptr), 0);
    b.PonPosicion({10.5f, -3.0f, 2.25f});
    b.SetAngulo(0x12345678u);
    b.SetEscenario(3);
    for (int32_t i = 0; i < NUM_PALABRAS_ESTADO; ++i)
        b.SetEstado(static_cast<PalabraEstadoBicho>(i), 0x100u * static_cast<uint32_t>(i + 1));
    b.SetVidaMaxima(120);
    b.SetVida(77);
    b.PonTipoCompor(30);
    b.SetContadorParpadeo(4);
    b.SetColorFlasheable(b.GetColorFlash()[0], 200, b.GetColorFlash()[2]);
    b.SetModoSilueta(2);
    b.SetPalabraFinal(9);
    b.SetNombreInventarioPropio(1);
    b.SetNombreObjetoEspecial(new char[9]);
    std::strcpy(b.GetNombreObjetoEspecial(), "FOTO.JPG");
    b.SetDimCuadricula(new DimCuadricula{2, 3, 41});
    int32_t valor = 1;
    b.SetHabitaculo(Opaca<Habitaculo>(partes.Nueva(PARTE_HABITACULO, valor++)));
    b.SetApuntador(Opaca<AnimacionApuntado>(partes.Nueva(PARTE_APUNTADOR, valor++)));
    b.SetOcupantes(static_cast<OcupantesRemolque*>(partes.Crea(PARTE_OCUPANTES, &b)));
    ASSERT_NE(b.GetOcupantes(), nullptr);
    b.SetAnimador(RegistroAnimador::CreaPorNombre("AnimadorHumano"));
    ASSERT_NE(b.GetAnimador(), nullptr);
    b.SetObjetoMundo(new ObjetoMundo);
    b.SetSilueta(new ObjetoMundo);
    ASSERT_EQ(b.SetCompor(RegistroCompor::CreaPorNombre("ComporUsuario")), 0);
    b.SetVista(RegistroVista::CreaPorNombre("VistaTriangular"));
    ASSERT_NE(b.GetVista(), nullptr);
    b.SetMotor(Opaca<Motor>(partes.Nueva(PARTE_MOTOR, valor++)));
    auto* zona = dynamic_cast<FormaCilindro*>(RegistroFormasVolumen::CreaPorNombre("Cilindro"));
    ASSERT_NE(zona, nullptr);
    zona->SetCilindro(12.0f, 40.0f);
    b.SetZonaSeleccion(zona);
    b.SetVolumenColision(RegistroVolumenesColision::CreaPorNombre("Cilindro"));
    ASSERT_NE(b.GetVolumenColision(), nullptr);
    // Actions not started yet: a started one saves its owner by name through the world.
    for (int32_t i = 0; i < 2; ++i) {
        Accion* accion = RegistroAccion::CreaPorNombre("Accion");
        ASSERT_NE(accion, nullptr);
        b.GetAcciones().Anade(accion);
    }
    b.SetOido(Opaca<Oido>(partes.Nueva(PARTE_OIDO, valor++)));
    b.SetOlfato(Opaca<Olfato>(partes.Nueva(PARTE_OLFATO, valor++)));
    b.SetDatosAproximacion(Opaca<DatosAproximacion>(partes.Nueva(PARTE_APROXIMACION, valor++)));
    b.SetPasajero(Opaca<PasajeroBicho>(partes.Nueva(PARTE_PASAJERO, valor++)));
    ContadoresAcoso* acoso = CreaContadoresAcoso(nullptr);
    ASSERT_NE(acoso, nullptr);
    acoso->SumaB();
    b.SetContadoresAcoso(acoso);
    b.SetEstadoLogico(Opaca<EstadoLogico>(partes.Nueva(PARTE_ESTADO_LOGICO, valor++)));
    b.SetObjetosPortados(static_cast<ObjetosPortados*>(partes.Crea(PARTE_PORTADOS, &b)));
    ASSERT_NE(b.GetObjetosPortados(), nullptr);
    b.SetMochila(b.CreaMochila(3, 2, 1));
    ASSERT_NE(b.GetMochila(), nullptr);
}

Bytes Graba(Bicho& b)
{
    FlujoEscrituraMemoria flujo(256, 256);
    EXPECT_EQ(b.Graba(GRABA, &flujo), 0);
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return Bytes(datos, datos + n);
}

int32_t Carga(Bicho& b, const Bytes& bytes)
{
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return b.Graba(CARGA, &flujo);
}

TEST(BichoGraba, AFullyEquippedBichoSavesAgainToTheSameBytes)
{
    PartesGuardadas partes;
    Bytes primera;
    {
        Bicho original;
        Equipa(original, partes);
        original.PonEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES);
        primera = Graba(original);
    }
    Bicho leido;
    ASSERT_EQ(Carga(leido, primera), 0);
    EXPECT_TRUE(leido.IsCargado());
    EXPECT_STREQ(leido.GetNombre(), "Equipado");
    EXPECT_EQ(leido.GetVida(), 77);
    EXPECT_STREQ(leido.GetNombreObjetoEspecial(), "FOTO.JPG");
    ASSERT_NE(leido.GetCompor(), nullptr);
    EXPECT_EQ(leido.GetCompor()->GetDueno(), nullptr) << "the owner is bound later, by name through the world";
    ASSERT_NE(leido.GetZonaSeleccion(), nullptr);
    // Loading clears the order-dispatching bit however it was saved.
    EXPECT_FALSE(leido.IsEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES));
    leido.PonEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES);
    EXPECT_EQ(Graba(leido), primera);
}

TEST(BichoGraba, NotLoadedIsOneZeroByteAndNoPartsAreEmptyNames)
{
    PartesGuardadas partes;
    Bicho vacio;
    EXPECT_EQ(Graba(vacio), Bytes{0});
    Bicho desnudo;
    ASSERT_EQ(desnudo.Crea("Desnudo", "NEUTRAL", nullptr, nullptr), 0);
    const Bytes bytes = Graba(desnudo);
    EXPECT_EQ(std::memcmp(bytes.data() + 1, "BICH", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - 4, "BICH", 4), 0);
    Bicho leido;
    ASSERT_EQ(Carga(leido, bytes), 0);
    EXPECT_EQ(leido.GetAnimador(), nullptr);
    EXPECT_EQ(leido.GetCompor(), nullptr);
    EXPECT_EQ(Graba(leido), bytes);
}

TEST(BichoGraba, EveryShortenedRecordIsRefusedAndLeavesNoParts)
{
    PartesGuardadas partes;
    Bytes bytes;
    {
        Bicho original;
        Equipa(original, partes);
        bytes = Graba(original);
    }
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        Bicho b;
        EXPECT_EQ(Carga(b, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))), 1) << n;
        EXPECT_FALSE(b.IsCargado()) << n;
        EXPECT_TRUE(partes.vivas.empty()) << n;
    }
}

TEST(BichoGraba, WrongMarkersUnknownClassesAndImpossibleCountsAreRefused)
{
    PartesGuardadas partes;
    Bytes bytes;
    {
        Bicho original;
        Equipa(original, partes);
        bytes = Graba(original);
    }
    auto busca = [&](const char* texto, std::size_t desde) {
        for (std::size_t i = desde; i + std::strlen(texto) <= bytes.size(); ++i)
            if (std::memcmp(bytes.data() + i, texto, std::strlen(texto)) == 0) return i;
        return bytes.size();
    };
    const std::size_t comp = busca("COMP", 0);
    const std::size_t clase = busca("ClaseGuardada", 0);
    const std::size_t cierre = bytes.size() - 4;
    ASSERT_LT(comp, bytes.size());
    ASSERT_LT(clase, bytes.size());
    for (std::size_t posicion : {std::size_t{1}, comp, busca("COMP", comp + 4), cierre, clase}) {
        Bytes corrupto = bytes;
        corrupto[posicion] ^= 0x20;
        Bicho b;
        EXPECT_EQ(Carga(b, corrupto), 1) << posicion;
        EXPECT_FALSE(b.IsCargado());
        EXPECT_TRUE(partes.vivas.empty());
    }
}

TEST(BichoGraba, ActionCountIsBoundedBeforeAnythingIsMade)
{
    PartesGuardadas partes;
    Bicho original;
    ASSERT_EQ(original.Crea("Acciones", "NEUTRAL", nullptr, nullptr), 0);
    Accion* accion = RegistroAccion::CreaPorNombre("Accion");
    ASSERT_NE(accion, nullptr);
    original.GetAcciones().Anade(accion);
    const Bytes bytes = Graba(original);
    // The count sits just before the one action's class name.
    const char* nombre = "Accion";
    std::size_t i = 0;
    while (std::memcmp(bytes.data() + i, nombre, std::strlen(nombre)) != 0) ++i;
    const std::size_t cuenta = i - 8;
    for (int32_t valor : {-1, 1025, 0x7FFFFFFF, 3}) {
        Bytes corrupto = bytes;
        std::memcpy(corrupto.data() + cuenta, &valor, 4);
        Bicho b;
        EXPECT_EQ(Carga(b, corrupto), 1) << valor;
        EXPECT_TRUE(b.GetAcciones().IsVacia()) << valor;
    }
}

TEST(BichoGraba, PartsNobodyCanMakeFailTheLoad)
{
    PartesGuardadas partes;
    Bytes bytes;
    {
        Bicho original;
        Equipa(original, partes);
        bytes = Graba(original);
    }
    // Without the face of the parts' builders, a present part cannot be made.
    PonServiciosGrabaBicho(nullptr);
    Bicho b;
    EXPECT_EQ(Carga(b, bytes), 1);
    EXPECT_FALSE(b.IsCargado());
    PonServiciosGrabaBicho(&partes);
}

}  // namespace

namespace {

TEST(BichoGrabaSemilla, TheFuzzSeedOfABareBichoLoadsAndSavesBackTheSame)
{
    FILE* fichero = std::fopen(BRDL_DIR_FUENTES_PRUEBAS "../fuzz/corpus/RegistroBicho/desnudo", "rb");
    ASSERT_NE(fichero, nullptr);
    Bytes bytes(4096);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), fichero));
    std::fclose(fichero);
    Bicho b;
    ASSERT_EQ(Carga(b, bytes), 0);
    EXPECT_STREQ(b.GetNombre(), "Semilla");
    EXPECT_EQ(b.GetVida(), 80);
    EXPECT_EQ(Graba(b), bytes);
}

}  // namespace
