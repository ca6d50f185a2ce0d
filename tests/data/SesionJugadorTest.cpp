// The player session: save names per profile and slot, load requests only for files that exist,
// the campaign's next mission, results recorded only with a profile, and the simple save file.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/CarpetaDeLaPrueba.h"
#include "data/DescompresorFlujo.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"

// The bicho the session's faces pass around, as this test makes it: a name.
class Bicho {
public:
    explicit Bicho(std::string n) : nombre(std::move(n)) {}
    std::string nombre;
};

namespace {

struct AplicacionFalsa : AplicacionSesion {
    std::vector<std::string> pedidos;
    void PideIniciarMision(const char* c, const char* f, bool b) override
    {
        pedidos.push_back(std::string("iniciar ") + c + "/" + f + (b ? " briefing" : ""));
    }
    void PideComandoDosTextos(const char* c, const char* f) override
    {
        pedidos.push_back(std::string("dos ") + c + "/" + f);
    }
    void PideComandoTresTextos(const char* c, const char* f, const char* t, int32_t, int32_t) override
    {
        pedidos.push_back(std::string("tres ") + c + "/" + f + " " + t);
    }
    void PideRolling(const char* f, const char*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override
    {
        pedidos.push_back(std::string("rolling ") + f);
    }
    void PideCargarPartida(const char* f) override { pedidos.push_back(std::string("cargar ") + f); }
    void PideGrabarPartida(const char* f) override { pedidos.push_back(std::string("grabar ") + f); }
    void PideCargaRed() override { pedidos.push_back("red"); }
    void SetCursorVisible(bool v) override { pedidos.push_back(v ? "cursor on" : "cursor off"); }
};

// A campaign of four missions: B follows A; C and D follow nothing.
struct CampanaFalsa : CampanaSesion {
    struct Entrada {
        const char* fichero;
        const char* carpeta;
        int32_t sigueA;
    };
    std::vector<Entrada> lista = {{"A", "M1", -1}, {"B", "M1", 0}, {"C", "M2", -1}, {"D", "M2", -1}};
    bool completada = false;
    int32_t dificultad = -1;
    std::vector<std::string> registros;

    ProgresoPerfil* BuscaProgreso(int32_t) override { return nullptr; }
    void MarcaMision(int32_t p, const char* c, const char* f) override
    {
        registros.push_back("marca " + std::to_string(p) + " " + c + "/" + f);
    }
    void GrabaResultados(int32_t p, const char* c, const char* f, const int32_t v[9], const char* cs,
                         const char* fs) override
    {
        registros.push_back("resultados " + std::to_string(p) + " " + c + "/" + f + " " + std::to_string(v[8]) +
                            " -> " + cs + "/" + (fs ? fs : "(ninguna)"));
    }
    int32_t SetDatosSlot(int32_t, int32_t, const char*, const char*, const char*) override { return 0; }
    void SetDificultadActual(int32_t n) override { dificultad = n; }
    bool HayListaMisiones() override { return true; }
    int32_t BuscaMision(const char* f, const char* c) override
    {
        for (size_t i = 0; i < lista.size(); ++i)
            if (strcasecmp(lista[i].fichero, f) == 0 && strcasecmp(lista[i].carpeta, c) == 0)
                return static_cast<int32_t>(i);
        return -1;
    }
    int32_t GetIndiceSiguiente(int32_t i) override
    {
        for (size_t k = 0; k < lista.size(); ++k)
            if (lista[k].sigueA == i && i != -1) return static_cast<int32_t>(k);
        return -1;
    }
    int32_t GetIndiceSiguientePrincipal(int32_t i) override
    {
        const int32_t p = i >= 0 && lista[i].sigueA != -1 ? lista[i].sigueA : i;
        for (size_t k = static_cast<size_t>(p + 1); k < lista.size(); ++k)
            if (lista[k].sigueA == -1) return static_cast<int32_t>(k);
        return -1;
    }
    bool GetMision(int32_t i, const char*& f, const char*& c) override
    {
        if (i < 0 || i >= static_cast<int32_t>(lista.size())) return false;
        f = lista[i].fichero;
        c = lista[i].carpeta;
        return true;
    }
    bool IsMisionActualCompletada() override { return completada; }
    void EmpiezaPantallaCarga(int32_t) override {}
    void TerminaPantallaCarga() override {}

    static int strcasecmp(const char* a, const char* b)
    {
        for (; *a && *b; ++a, ++b)
            if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return 1;
        return *a != *b;
    }
};

// A mission whose bichos stand somewhere; some give no position record.
struct MisionFalsa : MisionSesion {
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::map<const Bicho*, std::vector<uint8_t>> posiciones;
    std::vector<uint8_t> camara;
    std::string cargada;
    int32_t resultadoCarga = 0;

    bool HayMision() override { return true; }
    const char* GetFicheroMision() override { return "PUERTO"; }
    const char* GetCarpetaMision() override { return "CAMPANA1"; }
    int32_t CargaMision(const char* c, const char* f) override
    {
        cargada = std::string(c) + "/" + f;
        return resultadoCarga;
    }
    uint32_t GetVistaCamara(uint8_t* b) override
    {
        std::copy(camara.begin(), camara.end(), b);
        return static_cast<uint32_t>(camara.size());
    }
    void SetVistaCamara(const uint8_t* r, uint32_t n) override { camara.assign(r, r + n); }
    int32_t GetNumBichos() override { return static_cast<int32_t>(bichos.size()); }
    Bicho* GetBicho(int32_t i) override { return bichos[static_cast<size_t>(i)].get(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (auto& b : bichos)
            if (b->nombre == n) return b.get();
        return nullptr;
    }
    void GetNombreBicho(const Bicho* b, char* n) override { std::strncpy(n, b->nombre.c_str(), 31); }
    uint32_t GetPosicionCompleta(Bicho* b, uint8_t* buf) override
    {
        auto& p = posiciones[b];
        std::copy(p.begin(), p.end(), buf);
        return static_cast<uint32_t>(p.size());
    }
    void SetPosicionCompleta(Bicho* b, const uint8_t* r, uint32_t n) override { posiciones[b].assign(r, r + n); }
};

std::vector<uint8_t> Registro(uint8_t semilla)
{
    std::vector<uint8_t> r(20);
    for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(semilla + i);
    return r;
}

}  // namespace

class SesionJugadorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = CarpetaUnicaDeLaPrueba("brdl_sesion_");
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta / "OUTPUT");
        sistema.Inicializa((carpeta.string() + "/").c_str());
        sesion.Inicializa();
        sesion.PonAplicacion(&aplicacion);
        sesion.PonCampana(&campana);
        sesion.PonMision(&mision);
        sesion.PonSistemaFicheros(&sistema);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    void Crea(const std::string& relativo) { std::ofstream(carpeta / relativo) << "x"; }

    std::filesystem::path carpeta;
    SistemaFicheros sistema;
    AplicacionFalsa aplicacion;
    CampanaFalsa campana;
    MisionFalsa mision;
    SesionJugador sesion;
};

TEST_F(SesionJugadorTest, NombresPorPerfilYSlot)
{
    char n[SesionJugador::kTamNombreFichero];
    sesion.GrabaRapida();
    sesion.SetPerfil(7);
    sesion.GetNombreCargaRapida(n, sizeof n);
    EXPECT_STREQ(n, "OUTPUT\\QS0007.SAV");
    sesion.GetNombrePartidaSlot(3, n, sizeof n);
    EXPECT_STREQ(n, "OUTPUT\\P0007003.SAV");
    sesion.GetNombreCargaRapidaRed(n, sizeof n);
    EXPECT_STREQ(n, "OUTPUT\\QSR0007.SAV");
    sesion.GetNombreCargaRapidaSinPerfil(n, sizeof n);
    EXPECT_STREQ(n, "QS.SAV");
    sesion.GetNombrePartidaSlot(3, n, 8);
    EXPECT_STREQ(n, "OUTPUT\\") << "cut to the buffer, NUL-terminated";
    sesion.GrabaRapida();
    sesion.GrabaPartidaSlot(12);
    EXPECT_EQ(aplicacion.pedidos,
              (std::vector<std::string>{"grabar QS.SAV", "grabar OUTPUT\\QS0007.SAV", "grabar OUTPUT\\P0007012.SAV"}));
}

TEST_F(SesionJugadorTest, SoloPideCargarLoQueExiste)
{
    EXPECT_FALSE(sesion.CargaRapida());
    EXPECT_FALSE(sesion.ExisteCargaRapidaSinPerfil());
    Crea("QS.SAV");  // no profile: the installation folder itself
    EXPECT_TRUE(sesion.ExisteCargaRapidaSinPerfil());
    EXPECT_TRUE(sesion.CargaRapida());

    sesion.SetPerfil(7);
    EXPECT_FALSE(sesion.CargaRapida()) << "the profile's own quick save does not exist yet";
    EXPECT_FALSE(sesion.CargaPartidaSlot(3));
    EXPECT_FALSE(sesion.CargaRapidaRed());
    Crea("OUTPUT/QS0007.SAV");
    Crea("OUTPUT/P0007003.SAV");
    Crea("OUTPUT/QSR0007.SAV");
    EXPECT_TRUE(sesion.CargaRapida());
    EXPECT_TRUE(sesion.CargaPartidaSlot(3));
    EXPECT_FALSE(sesion.ExistePartidaSlot(4));
    EXPECT_TRUE(sesion.CargaRapidaRed());
    EXPECT_EQ(aplicacion.pedidos,
              (std::vector<std::string>{"cargar QS.SAV", "cargar OUTPUT\\QS0007.SAV", "cargar OUTPUT\\P0007003.SAV",
                                        "cargar OUTPUT\\QSR0007.SAV"}));
}

TEST_F(SesionJugadorTest, PerfilSoloCuandoToca)
{
    sesion.SetMision("M1", "A");
    const int32_t valores[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    sesion.GrabaEstadisticas(valores);
    sesion.IniciaMision(false);
    EXPECT_TRUE(campana.registros.empty()) << "no active profile";
    sesion.SetPerfil(2);
    sesion.IniciaMision(true);
    EXPECT_TRUE(campana.registros.empty()) << "a briefing alone does not touch the profile";
    sesion.IniciaMision(false);
    campana.completada = true;
    sesion.GrabaEstadisticas(valores);
    sesion.IniciaMisionCon("X", 1, 2);
    EXPECT_EQ(campana.dificultad, 1);
    EXPECT_EQ(campana.registros,
              (std::vector<std::string>{"marca 2 M1/A", "resultados 2 M1/A 9 -> M1/B", "marca 2 M1/A"}));
    EXPECT_EQ(aplicacion.pedidos,
              (std::vector<std::string>{"iniciar M1/A", "iniciar M1/A briefing", "iniciar M1/A", "tres M1/A X"}));
}

TEST_F(SesionJugadorTest, MisionSiguienteDeLaCampana)
{
    char c[16], f[16];
    sesion.SetMision("m1", "a");  // compared without regard to case
    ASSERT_TRUE(sesion.GetMisionSiguiente(c, sizeof c, f, sizeof f));
    EXPECT_STREQ(f, "C") << "incomplete: the next mission that follows no other";
    campana.completada = true;
    ASSERT_TRUE(sesion.GetMisionSiguiente(c, sizeof c, f, sizeof f));
    EXPECT_STREQ(f, "B") << "complete: the mission that follows it";
    sesion.SetMision("M1", "B");
    ASSERT_TRUE(sesion.IniciaMisionSiguiente());
    EXPECT_STREQ(sesion.GetFicheroMision(), "C");
    EXPECT_STREQ(sesion.GetCarpetaMision(), "M2");
    sesion.SetMision("M2", "D");
    EXPECT_FALSE(sesion.HayMisionSiguiente());
    sesion.SetPerfil(1);
    const int32_t valores[9] = {};
    sesion.GrabaEstadisticas(valores);
    EXPECT_EQ(campana.registros.back(), "resultados 1 M2/D 0 -> /(ninguna)");
}

TEST_F(SesionJugadorTest, PartidaSencillaVaYVuelve)
{
    for (const char* n : {"Cabo", "Perro", "Espia"}) mision.bichos.push_back(std::make_unique<Bicho>(n));
    mision.posiciones[mision.bichos[0].get()] = Registro(10);
    mision.posiciones[mision.bichos[2].get()] = Registro(50);
    mision.camara = {1, 2, 3, 4, 5};
    ASSERT_EQ(sesion.GrabaPartidaSencilla("OUTPUT\\SENCILLA.SAV"), 0);
    EXPECT_EQ(aplicacion.pedidos, (std::vector<std::string>{"cursor off", "cursor on"}));

    // The content: flag, two 260-byte texts, the camera, two chunks and the end byte.
    std::ifstream in(carpeta / "OUTPUT" / "SENCILLA.SAV", std::ios::binary);
    FlujoFicheroMemoria f(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    DescompresorFlujo d;
    ASSERT_EQ(d.Abre(&f), 0);
    std::vector<uint8_t> contenido(4096);
    contenido.resize(d.Lee(contenido.data(), 4096));
    ASSERT_TRUE(d.IsFin());
    ASSERT_EQ(contenido.size(), 1 + 520 + 1 + 5 + 2 * (1 + 32 + 20) + 1u);
    EXPECT_EQ(contenido[0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&contenido[1]), "PUERTO");
    EXPECT_STREQ(reinterpret_cast<const char*>(&contenido[261]), "CAMPANA1");
    EXPECT_EQ(contenido[521], 5);
    EXPECT_EQ(contenido[527], 20);
    EXPECT_STREQ(reinterpret_cast<const char*>(&contenido[528]), "Cabo");
    EXPECT_EQ(contenido.back(), 0);

    // Loading puts every bicho back.
    for (auto& [b, p] : mision.posiciones) p.clear();
    mision.camara.clear();
    PartidaSencilla partida;
    ASSERT_EQ(sesion.CargaPartidaSencilla(partida, "OUTPUT\\SENCILLA.SAV"), 0);
    EXPECT_EQ(mision.cargada, "CAMPANA1/PUERTO");
    EXPECT_STREQ(partida.fichero, "PUERTO");
    EXPECT_EQ(mision.camara, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(mision.posiciones[mision.bichos[0].get()], Registro(10));
    EXPECT_TRUE(mision.posiciones[mision.bichos[1].get()].empty());
    EXPECT_EQ(mision.posiciones[mision.bichos[2].get()], Registro(50));
}

TEST_F(SesionJugadorTest, PartidaSencillaSinPosicionesNiCamara)
{
    mision.bichos.push_back(std::make_unique<Bicho>("Quieto"));
    ASSERT_EQ(sesion.GrabaPartidaSencilla("OUTPUT\\S.SAV"), 0);
    std::ifstream in(carpeta / "OUTPUT" / "S.SAV", std::ios::binary);
    FlujoFicheroMemoria f(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    DescompresorFlujo d;
    ASSERT_EQ(d.Abre(&f), 0);
    std::vector<uint8_t> contenido(4096);
    contenido.resize(d.Lee(contenido.data(), 4096));
    EXPECT_EQ(contenido.size(), 1 + 520 + 1 + 1u) << "header, camera size 0, end byte";
}

TEST_F(SesionJugadorTest, PartidaSencillaDanadaNoCargaNada)
{
    mision.bichos.push_back(std::make_unique<Bicho>("Cabo"));
    mision.posiciones[mision.bichos[0].get()] = Registro(1);
    ASSERT_EQ(sesion.GrabaPartidaSencilla("OUTPUT\\S.SAV"), 0);
    const auto ruta = carpeta / "OUTPUT" / "S.SAV";
    std::ifstream in(ruta, std::ios::binary);
    const std::vector<uint8_t> bueno(std::istreambuf_iterator<char>(in), {});
    in.close();
    PartidaSencilla partida;
    for (size_t corte : {size_t{0}, size_t{3}, size_t{6}, bueno.size() / 2, bueno.size() - 1}) {
        std::ofstream(ruta, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bueno.data()), static_cast<std::streamsize>(corte));
        EXPECT_EQ(sesion.CargaPartidaSencilla(partida, "OUTPUT\\S.SAV"), 1) << "cut at " << corte;
    }
    std::vector<uint8_t> alterado = bueno;
    alterado[0] ^= 0x55;  // the stored CRC
    std::ofstream(ruta, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(alterado.data()), static_cast<std::streamsize>(alterado.size()));
    EXPECT_EQ(sesion.CargaPartidaSencilla(partida, "OUTPUT\\S.SAV"), 1);
    EXPECT_EQ(sesion.CargaPartidaSencilla(partida, "OUTPUT\\NOESTA.SAV"), 1);
    EXPECT_TRUE(mision.cargada.empty()) << "the mission is never loaded from a damaged file";

    // A mission that fails to load stops there, with its own result.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bueno.data()), static_cast<std::streamsize>(bueno.size()));
    mision.posiciones.clear();
    mision.resultadoCarga = 3;
    EXPECT_EQ(sesion.CargaPartidaSencilla(partida, "OUTPUT\\S.SAV"), 3);
    EXPECT_TRUE(mision.posiciones.empty());
}

TEST_F(SesionJugadorTest, PartidaSencillaQueNoSePuedeEscribir)
{
    EXPECT_EQ(sesion.GrabaPartidaSencilla("NOHAY\\S.SAV"), 1);
    sesion.PonMision(nullptr);
    EXPECT_EQ(sesion.GrabaPartidaSencilla("OUTPUT\\S.SAV"), 1) << "no mission running";
    EXPECT_FALSE(std::filesystem::exists(carpeta / "OUTPUT" / "S.SAV"));
}
