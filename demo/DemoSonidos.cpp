// The demo's sounds, made by code, in "DATA\SONIDOS\":
// - "SONIDOS.LIS", the sound list: CLIK (a click), TONO (a beep in 8-bit at 11025 Hz, which the
//   mixer plays at the output's rate), PITI (three beeps of different pitch: the variants of one
//   code), RUID (two noise bursts), DISP (a stereo shot), the soldiers' shots PIST and PIS2 (the
//   allied and the enemy pistol), DRFL (a rifle), RS2E (the enemy sniper's rifle), DMEL (a
//   machine-gun shot) and DTNK (a shell's blast), each a noise burst of its own length, MOTR (an engine that starts and then
//   loops over the "smpl" region of its file; the tail after the loop is dropped) and VIEN (wind
//   noise that loops over its whole file).
// - Four short music tracks played streamed: M_MENU (the front end's music, stereo, looping over
//   its "smpl" region after a one-second opening), M_CREDIT, M_EXITO and M_FRACA.
#include "EscritorDemo.h"

#include "formatos/EscritorBytes.h"
#include "formatos/EscritorWav.h"

#include "base/GeneradorAleatorio.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// A mono sound of n frames from a function of time in seconds.
demo::SonidoWav Mono(uint32_t frecuencia, uint16_t bits, double segundos, const std::function<double(double)>& f)
{
    demo::SonidoWav s;
    s.frecuencia = frecuencia;
    s.bits = bits;
    s.canales = 1;
    const auto n = static_cast<uint32_t>(segundos * frecuencia);
    for (uint32_t i = 0; i < n; ++i) {
        const double v = f(double(i) / frecuencia);
        bits == 8 ? demo::AnadeMuestra8(s.pcm, v) : demo::AnadeMuestra16(s.pcm, v);
    }
    return s;
}

demo::SonidoWav Estereo(uint32_t frecuencia, double segundos, const std::function<double(double)>& izquierda,
                        const std::function<double(double)>& derecha)
{
    demo::SonidoWav s;
    s.frecuencia = frecuencia;
    s.canales = 2;
    const auto n = static_cast<uint32_t>(segundos * frecuencia);
    for (uint32_t i = 0; i < n; ++i) {
        const double t = double(i) / frecuencia;
        demo::AnadeMuestra16(s.pcm, izquierda(t));
        demo::AnadeMuestra16(s.pcm, derecha(t));
    }
    return s;
}

double Seno(double hz, double t) { return std::sin(2.0 * kPi * hz * t); }

// A rise of 5 ms and a fall over the rest: no click at either end.
double Envolvente(double t, double duracion)
{
    const double subida = std::min(t / 0.005, 1.0);
    return subida * std::max(0.0, 1.0 - t / duracion);
}

// White noise from the game's own generator (the same bytes on every machine).
std::function<double(double)> Ruido(const char* semilla, double duracion, double volumen)
{
    auto generador = std::make_shared<GeneradorAleatorio>();
    generador->Siembra(semilla);
    return [=](double t) {
        const double r = generador->Siguiente() / double(GeneradorAleatorio::MAXIMO) * 2.0 - 1.0;
        return volumen * r * Envolvente(t, duracion);
    };
}

// A tune: notes of equal length as frequencies (0 = rest), each with a soft organ timbre.
double Melodia(const std::vector<double>& notas, double porNota, double t, double volumen)
{
    const auto i = static_cast<size_t>(t / porNota);
    if (i >= notas.size() || notas[i] == 0.0) return 0.0;
    const double local = t - double(i) * porNota;
    const double hz = notas[i];
    const double timbre = 0.7 * Seno(hz, t) + 0.2 * Seno(2 * hz, t) + 0.1 * Seno(3 * hz, t);
    return volumen * timbre * std::min(local / 0.01, 1.0) * std::max(0.0, 1.0 - local / porNota * 0.6);
}

constexpr double C4 = 261.63, D4 = 293.66, E4 = 329.63, F4 = 349.23, G4 = 392.00, A4 = 440.00, B4 = 493.88, C5 = 523.25,
                 E5 = 659.25, G3 = 196.00, C3 = 130.81, A3 = 220.00, F3 = 174.61, Eb4 = 311.13;

struct Fichero {
    const char* nombre;
    demo::SonidoWav sonido;
};

std::vector<Fichero> Efectos()
{
    std::vector<Fichero> f;
    f.push_back(
        {"CLICK.WAV", Mono(22050, 16, 0.04, [](double t) { return 0.8 * Seno(2000, t) * Envolvente(t, 0.04); })});
    f.push_back({"TONO.WAV", Mono(11025, 8, 0.25, [](double t) { return 0.7 * Seno(440, t) * Envolvente(t, 0.25); })});
    const double pitidos[3] = {660, 880, 990};
    for (int i = 0; i < 3; ++i) {
        const double hz = pitidos[i];
        f.push_back({i == 0   ? "PITI1.WAV"
                     : i == 1 ? "PITI2.WAV"
                              : "PITI3.WAV",
                     Mono(22050, 16, 0.15, [hz](double t) { return 0.6 * Seno(hz, t) * Envolvente(t, 0.15); })});
    }
    f.push_back({"RUIDO1.WAV", Mono(22050, 16, 0.3, Ruido("RUIDO1", 0.3, 0.6))});
    f.push_back({"RUIDO2.WAV", Mono(22050, 16, 0.3, Ruido("RUIDO2", 0.3, 0.6))});
    f.push_back({"DISPARO.WAV", Estereo(22050, 0.4, Ruido("DISPAROI", 0.4, 0.9), Ruido("DISPAROD", 0.4, 0.9))});
    // The shots: short noise bursts, longer and louder for the heavier weapons.
    const struct {
        const char* nombre;
        double segundos, volumen;
    } kTiros[] = {{"PIST.WAV", 0.15, 0.7}, {"PIS2.WAV", 0.18, 0.7},  {"DRFL.WAV", 0.25, 0.8},
                  {"RS2E.WAV", 0.3, 0.85}, {"DMEL.WAV", 0.08, 0.75}, {"DTNK.WAV", 0.6, 0.95}};
    for (const auto& t : kTiros)
        f.push_back({t.nombre, Mono(22050, 16, t.segundos, Ruido(t.nombre, t.segundos, t.volumen))});
    // The engine: 0.25 s of start, then a loop of 0.5 s whose partials (multiples of 2 Hz) meet
    // at both ends of the loop; 0.2 s of tail after it, which the loop drops.
    const auto motor = [](double t) {
        const double arranque = std::min(t / 0.25, 1.0);
        return 0.5 * arranque * (0.6 * Seno(62, t) + 0.3 * Seno(124, t) + 0.1 * Seno(248, t));
    };
    demo::SonidoWav m = Mono(22050, 16, 0.95, motor);
    m.bucles.push_back({5512, 5512 + 11025 - 1});
    f.push_back({"MOTOR.WAV", m});
    f.push_back({"VIENTO.WAV", Mono(11025, 8, 1.0, [g = Ruido("VIENTO", 1e9, 0.3)](double t) { return g(t); })});
    return f;
}

// The soldiers' shouts: the alarm siren and fifteen short cries per nationality, each a falling
// pair of tones of its own pitch (German a little lower than Japanese).
std::vector<Fichero> Gritos()
{
    std::vector<Fichero> f;
    // The guard post's siren, looped while the mission's alarm sounds: a tone rising and falling twice a second.
    f.push_back({"SIRENA.WAV",
                 Mono(11025, 8, 1.0, [](double t) { return 0.6 * Seno(500 + 300 * std::sin(2 * kPi * 2 * t), t); })});
    f.push_back({"ALAR.WAV", Mono(11025, 8, 0.8, [](double t) {
                     return 0.6 * Seno(600 + 200 * std::sin(2 * kPi * 3 * t), t) * Envolvente(t, 0.8);
                 })});
    static const char* kNombres[2][15] = {
        {"AL01.WAV", "AL02.WAV", "AL03.WAV", "AL04.WAV", "AL05.WAV", "AL06.WAV", "AL07.WAV", "AL08.WAV", "AL09.WAV",
         "AL10.WAV", "AL11.WAV", "AL12.WAV", "AL13.WAV", "AL14.WAV", "AL15.WAV"},
        {"JP01.WAV", "JP02.WAV", "JP03.WAV", "JP04.WAV", "JP05.WAV", "JP06.WAV", "JP07.WAV", "JP08.WAV", "JP09.WAV",
         "JP10.WAV", "JP11.WAV", "JP12.WAV", "JP13.WAV", "JP14.WAV", "JP15.WAV"}};
    for (int nacion = 0; nacion < 2; ++nacion)
        for (int i = 0; i < 15; ++i) {
            const double hz = (nacion == 0 ? 180.0 : 240.0) + 12.0 * i;
            f.push_back({kNombres[nacion][i], Mono(11025, 8, 0.3, [hz](double t) {
                             const double tono = t < 0.15 ? hz : hz * 0.8;
                             return 0.6 * (0.7 * Seno(tono, t) + 0.3 * Seno(2 * tono, t)) * Envolvente(t, 0.3);
                         })});
        }
    return f;
}

std::vector<Fichero> Musicas()
{
    std::vector<Fichero> f;
    // The menu: a one-second opening, then three seconds that loop; tune on the right, bass on
    // the left.
    const std::vector<double> tema = {C4, E4, G4, C5, A4, F4, G4, E4, C4, D4, E4, G4, A4, G4, E4, D4};
    const std::vector<double> bajo = {C3, C3, G3, G3, F3, F3, G3, G3, C3, C3, A3, A3, F3, F3, G3, G3};
    demo::SonidoWav menu = Estereo(
        22050, 4.0, [&](double t) { return Melodia(bajo, 0.25, t, 0.35) + 0.2 * Melodia(tema, 0.25, t, 0.4); },
        [&](double t) { return Melodia(tema, 0.25, t, 0.45) + 0.2 * Melodia(bajo, 0.25, t, 0.3); });
    menu.bucles.push_back({22050, 4 * 22050 - 1});
    f.push_back({"M_MENU.WAV", menu});
    const std::vector<double> creditos = {E4, G4, B4, E5, B4, G4, E4, 0, D4, F4, A4, D4};
    f.push_back({"M_CREDIT.WAV", Mono(22050, 16, 3.0, [&](double t) { return Melodia(creditos, 0.25, t, 0.5); })});
    const std::vector<double> exito = {C4, E4, G4, C5, 0, C5, C5, 0};
    f.push_back({"M_EXITO.WAV", Mono(22050, 16, 2.0, [&](double t) { return Melodia(exito, 0.25, t, 0.5); })});
    const std::vector<double> fracaso = {G4, Eb4, C4, G3, 0, G3, C3, 0};
    f.push_back({"M_FRACA.WAV", Mono(22050, 16, 2.0, [&](double t) { return Melodia(fracaso, 0.25, t, 0.5); })});
    return f;
}

// Lines end in CR LF, as the list's reader requires; titles between entries hold no asterisk.
constexpr const char* kLista = "Sonidos de la demo\r\n"
                               "\r\n"
                               "Interfaz\r\n"
                               "* CLIK click.wav\r\n"
                               "* TONO tono\r\n"
                               "* PITI piti1 piti2 piti3\r\n"
                               "Efectos\r\n"
                               "* RUID ruido1 ruido2\r\n"
                               "* DISP disparo\r\n"
                               "* PIST pist\r\n* PIS2 pis2\r\n* DRFL drfl\r\n* RS2E rs2e\r\n* DMEL dmel\r\n"
                               "* DTNK dtnk\r\n"
                               "Bucles\r\n"
                               "* MOTR motor\r\n"
                               "* VIEN viento\r\n"
                               "* ALRM sirena\r\n"
                               "Gritos\r\n"
                               "* ALAR alar\r\n"
                               "* AL01 al01\r\n* AL02 al02\r\n* AL03 al03\r\n* AL04 al04\r\n* AL05 al05\r\n"
                               "* AL06 al06\r\n* AL07 al07\r\n* AL08 al08\r\n* AL09 al09\r\n* AL10 al10\r\n"
                               "* AL11 al11\r\n* AL12 al12\r\n* AL13 al13\r\n* AL14 al14\r\n* AL15 al15\r\n"
                               "* JP01 jp01\r\n* JP02 jp02\r\n* JP03 jp03\r\n* JP04 jp04\r\n* JP05 jp05\r\n"
                               "* JP06 jp06\r\n* JP07 jp07\r\n* JP08 jp08\r\n* JP09 jp09\r\n* JP10 jp10\r\n"
                               "* JP11 jp11\r\n* JP12 jp12\r\n* JP13 jp13\r\n* JP14 jp14\r\n* JP15 jp15\r\n"
                               // The inventory window's sounds (DemoInventario.cpp writes them).
                               "Inventario\r\n"
                               "* BOTO boto\r\n* MOCH moch\r\n* ENGN engn\r\n* DEEN deen\r\n* SOLL soll\r\n";

int EscribeSonidos(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "SONIDOS";
    std::string error;
    if (!demo::GuardaBytes(carpeta / "SONIDOS.LIS", std::string_view(kLista), &error)) {
        std::fprintf(stderr, "SONIDOS.LIS: %s\n", error.c_str());
        return 1;
    }
    for (const auto& lista : {Efectos(), Gritos(), Musicas()})
        for (const auto& fichero : lista)
            if (!demo::EscribeWav(carpeta / fichero.nombre, fichero.sonido, &error)) {
                std::fprintf(stderr, "%s: %s\n", fichero.nombre, error.c_str());
                return 1;
            }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroSonidos("SONIDOS.LIS and WAV sounds", 140, &EscribeSonidos);

}  // namespace
