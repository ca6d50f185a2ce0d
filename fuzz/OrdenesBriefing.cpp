// Fuzz target: a tutorial's order file ("DATA\BRIEFING\" files), in the tagged text form or the
// binary form, over a game with one scenario, "EXTERIOR", floored where x is not negative, and one
// creature, "SARGENTO", that walks away from the origin. A list that loads is run for a while with
// events sent to it; the current order must stay within the list, and the elements go with it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "frontend/Briefing/EntornoOrdenes.h"
#include "frontend/Briefing/OrdenesBriefing.h"

namespace {

GestorFicherosDatos s_gestor;

struct JuegoFuzz : EntornoOrdenes {
    Bicho* BuscaBicho(const char* nombre) override { return std::string(nombre) == "SARGENTO" ? Sargento() : nullptr; }
    void GetPosicionBicho(const Bicho* b, float p[3]) override
    {
        p[0] = b ? float(tick) : 0.0f;
        p[1] = p[2] = 0.0f;
    }
    int32_t GetNumEscenario(const char* nombre) override { return std::string(nombre) == "EXTERIOR" ? 0 : -1; }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const float p[3]) override
    {
        return escenario == 0 && p[0] >= 0.0f ? Suelo() : nullptr;
    }
    PoligonoMapa* GetPoligonoBicho(const Bicho* b) override { return b ? Suelo() : nullptr; }
    int32_t GetEscenarioBicho(const Bicho* b) override { return b ? 0 : -1; }
    bool IsBichoMuerto(const Bicho* b) override { return b && tick > 150; }
    void SeleccionaPrimerVisor() override {}
    bool IsActivoMoviendo() override { return tick % 7 != 0; }
    void DetieneActivo() override {}
    uint32_t TocaSonido(const char*, bool) override { return uint32_t(++sonidos); }
    bool IsSonidoActivo(uint32_t m, bool) override { return int32_t(m) + 20 > tick; }

    static Bicho* Sargento()
    {
        static char sitio;
        return reinterpret_cast<Bicho*>(&sitio);
    }
    static PoligonoMapa* Suelo()
    {
        static char sitio;
        return reinterpret_cast<PoligonoMapa*>(&sitio);
    }

    int32_t tick = 0;
    int32_t sonidos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    s_gestor.Inicializa();
    g_GestorFicherosDatos = &s_gestor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FicheroDatos* fichero = s_gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (fichero == nullptr) return 0;
    JuegoFuzz juego;
    OrdenesBriefing ordenes(&juego);
    const int32_t resultado = ordenes.CargaRaiz(fichero->GetRaiz(), "FUZZ");
    s_gestor.LiberaFichero(fichero);
    if (resultado != 0) {
        if (ordenes.IsCargado() || ordenes.GetNumOrdenes() != 0) __builtin_trap();
        return 0;
    }
    for (juego.tick = 1; juego.tick <= 200; ++juego.tick) {
        if (juego.tick % 30 == 0) ordenes.RecibeEvento(0x46555A5A);
        ordenes.Actualiza();
        const int32_t actual = ordenes.GetOrdenActual();
        if (actual < 0 || actual > ordenes.GetNumOrdenes()) __builtin_trap();
        if (ordenes.IsTerminado() && ordenes.GetNumElementos() != 0) __builtin_trap();
        if (ordenes.IsTerminado()) break;
    }
    ordenes.Termina();
    if (ordenes.GetNumElementos() != 0) __builtin_trap();
    return 0;
}
