// Fuzz target: the input recordings a developer or the rolling demo plays back. The input is up to
// three files separated by a line "@@": the recording itself (OUTPUT\F.ROL: its header, then its
// body lines: waits, key and button bits, events, pad lines, pictures, sounds and texts), its timed
// rolling list (OUTPUT\F.CSA) and a rolling state file that resumes a recording (OUTPUT\F.DAT).
// The recording plays to its end (or a bounded number of frames) on the headless platform with a
// console pad; the state file resumes a recording over a copy of the first file. Each input has a
// folder of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "CarpetaDatos.h"
#include "Main/Input/DispositivoInputConsola.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Joystick.h"
#include "Main/Input/ReproductorInput.h"
#include "platform/Plataforma.h"

namespace {

// A recording's frames are many, but a fuzz input plays a bounded number of them.
constexpr int32_t kFramesMaximos = 2000;

// The application as the player sees it: a mission that runs, whose tick goes on with the frames.
class AplicacionFuzz : public ServiciosEntrada {
public:
    uint32_t vuelta = 0;
    OpcionesPantalla ajustes{640, 480, {0, 0, 0, 0, 0}};

    bool IsEntradaActiva() override { return true; }
    uint8_t ProcesaEvento(const EventoInput&) override { return 1; }
    void PierdeCaptura() override {}
    void SaleRaton() override {}
    void IniciaFotogramaEntrada() override {}
    void MueveCursor(int32_t, int32_t) override {}
    bool IsModoEspecial() override { return false; }
    bool IsInterfazConsolas() override { return true; }
    int32_t GetTimerRollingDemo() override { return 1000; }
    void FinReproduccion(bool) override {}
    bool GetOpcionesPantalla(OpcionesPantalla& a) override
    {
        a = ajustes;
        return true;
    }
    void SetOpcionesPantalla(const OpcionesPantalla& a) override
    {
        // The player only ever puts back a display size a display could have.
        if (a.ancho <= 0 || a.alto <= 0 || a.ancho > CabeceraGrabacion::ANCHO_MAXIMO ||
            a.alto > CabeceraGrabacion::ANCHO_MAXIMO)
            __builtin_trap();
        ajustes = a;
    }
    bool GetVueltaMision(uint32_t& v) override
    {
        v = vuelta;
        return true;
    }
    void ReproduceSonido(const char* nombre) override
    {
        if (nombre == nullptr) __builtin_trap();
    }
    bool IsInfoVueltaEnRolling() override { return false; }
};

AplicacionFuzz s_app;
Joystick s_joystick;
DispositivoInputConsola* s_consola = nullptr;

// An empty part stands for a file that is not there.
void Escribe(const CarpetaDatos& datos, const char* nombre, const std::string& contenido)
{
    if (!contenido.empty()) std::ofstream(datos.carpeta / "OUTPUT" / nombre, std::ios::binary) << contenido;
}

// The part of the input before the next separator line, and where the rest starts.
std::string Parte(const std::string& texto, size_t& desde)
{
    static const std::string kSeparador = "\n@@\n";
    if (desde > texto.size()) return {};
    const size_t fin = texto.find(kSeparador, desde);
    std::string parte = texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
    desde = fin == std::string::npos ? texto.size() + 1 : fin + kSeparador.size();
    return parte;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plataforma::OpcionesInicio opciones;
    opciones.headless = true;
    if (plataforma::Inicia(opciones) != 0) __builtin_trap();
    g_ServiciosEntrada = &s_app;
    s_joystick.Inicializa();
    s_consola = new DispositivoInputConsola(&s_joystick, nullptr);
    s_consola->Inicializa();
    g_DispositivoInput = s_consola;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    size_t desde = 0;
    const std::string grabacion = Parte(texto, desde);
    const std::string lista = Parte(texto, desde);
    const std::string estado = Parte(texto, desde);
    CarpetaDatos carpeta{"brdl_fuzz_grabacion_"};
    std::filesystem::create_directories(carpeta.carpeta / "OUTPUT");
    Escribe(carpeta, "F.ROL", grabacion);
    Escribe(carpeta, "F.CSA", lista);
    Escribe(carpeta, "F.DAT", estado);
    carpeta.Monta();

    {
        ReproductorInput reproductor;
        s_app.vuelta = 0;
        // Only a recording that is not there fails to start.
        if ((reproductor.Inicia("F.ROL", "", false, false) != 0) != grabacion.empty()) __builtin_trap();
        for (int32_t i = 0; i < kFramesMaximos && !reproductor.IsTerminado(); ++i) {
            reproductor.Actualiza();
            ++s_app.vuelta;
        }
        // Every entry of the list a mission tick reaches is applied, one a frame.
        for (const EntradaRollingTemporizada& e : reproductor.GetLista())
            if (e.tipo < EntradaRollingTemporizada::NINGUNO || e.tipo > EntradaRollingTemporizada::DEACT_TECLAS)
                __builtin_trap();
        reproductor.Detiene();
    }
    {
        GrabadorInput grabador;
        grabador.Reanuda("F.ROL", "F.DAT");
        grabador.Termina();
    }
    return 0;
}
