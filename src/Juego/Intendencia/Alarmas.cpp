#include "Juego/Intendencia/Alarmas.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t EVENTO_LUZ_APAGA = 226;
constexpr int32_t EVENTO_LUZ_ENCIENDE = 227;
// The siren keeps its full volume for this many ticks, then falls in `TICKS_RAMPA` ticks to
// `FRACCION_SUELO` of it.
constexpr int32_t TICKS_PLENO = 125;
constexpr int32_t TICKS_RAMPA = 75;
constexpr float FRACCION_SUELO = 0.4f;
constexpr float UN_SETENTAICINCOAVO = 0.013333334f;
constexpr float FRACCION_APAGADO = 0.02f;
// Texts as data give them: names to 256 characters, lights kept to 31.
constexpr int32_t TAM_TEXTO = 257;
constexpr uint32_t MAX_ALARMAS = 1u << 12;
constexpr uint32_t MAX_LUCES = 1u << 12;
constexpr uint32_t MAX_NOMBRE_ALARMA = 256;
// An alarm as saved takes at least its record (18), its light count and the lights' presence word
// (8), the name's presence word (4) and its second record (19).
constexpr uint32_t MINIMO_ALARMA = 49;

uint32_t CodigoSirena() { return EmpaquetaCodigo("ALRM"); }

float VolumenOpciones() { return g_Configuracion ? g_Configuracion->volEfectosJuego : 1.0f; }

}  // namespace

// ---- Alarma ---------------------------------------------------------------------------------------

Alarma::~Alarma() { ParaSirena(); }

int32_t Alarma::Lee(const NodoDatos* nodo)
{
    luces.clear();
    nombre.reset();
    configurada = 0;
    duracion = TIEMPO_POR_DEFECTO;
    if (!nodo) return 0;
    if (const NodoDatos* lista = nodo->GetHijo("LUCES")) {
        const int32_t n = lista->GetNumHijos();
        luces.resize(size_t(n > 0 ? n : 0));
        for (int32_t i = 0; i < n; ++i) {
            char texto[TAM_TEXTO] = {};
            if (const NodoDatos* h = lista->GetHijoIndice(i)) h->ValorCadena(texto, sizeof texto);
            std::memcpy(luces[size_t(i)].nombre, texto, TAM_NOMBRE_LUZ - 1);
        }
    }
    duracion = nodo->GetInt("TIEMPO", TIEMPO_POR_DEFECTO);
    if (nodo->GetHijo("NOMBRE")) {
        char texto[TAM_TEXTO] = {};
        nodo->GetCadena("NOMBRE", texto, sizeof texto, "");
        const size_t largo = std::strlen(texto);
        nombre = std::make_unique<char[]>(largo + 1);
        std::memcpy(nombre.get(), texto, largo + 1);
        configurada = 1;
    }
    return 0;
}

void Alarma::Vincula()
{
    for (Luz& luz : luces) luz.bicho.Enlaza(luz.nombre[0] ? BuscaBichoMundoEnCurso(luz.nombre) : nullptr);
}

void Alarma::Revincula()
{
    Vincula();
    // A saved game keeps the siren among the world's looped sounds under the same handle: a
    // sounding or fading alarm starts it again only when that sound is gone.
    if (estado == APAGADA) return;
    if (sirena != 0 && IsSonidoMundoActivo(sirena)) return;
    sirena = ReproduceRegistradoSimple(CodigoSirena(), audible ? volumen : 0.0f, 0.0f);
}

void Alarma::AvisaLuces(int32_t evento)
{
    for (Luz& luz : luces)
        if (Bicho* b = luz.bicho.Get()) b->RecibeEvento(evento, nullptr);
}

void Alarma::ParaSirena()
{
    if (sirena != 0) ParaSonido(sirena);
    sirena = 0;
}

void Alarma::EnviaVolumen()
{
    if (sirena != 0) SetParametroSonido(sirena, audible ? volumen : 0.0f);
}

void Alarma::Enciende()
{
    if (estado == APAGANDOSE) {
        Apaga();
        return;
    }
    if (estado == SONANDO) return;
    estado = SONANDO;
    audible = 1;
    ciclo = 0;
    rampaHecha = enRampa = 0;
    AvisaLuces(EVENTO_LUZ_ENCIENDE);
    volumen = VolumenOpciones();
    ParaSirena();
    sirena = ReproduceRegistradoSimple(CodigoSirena(), volumen, 0.0f);
}

void Alarma::IniciaApagado()
{
    estado = APAGANDOSE;
    restante = TICKS_APAGADO;
}

void Alarma::Apaga()
{
    estado = APAGADA;
    conTiempo = 0;
    AvisaLuces(EVENTO_LUZ_APAGA);
    ParaSirena();
}

void Alarma::SetAudible(bool valor)
{
    audible = valor ? 1 : 0;
    EnviaVolumen();
}

void Alarma::SetVolumen(float valor)
{
    volumen = valor;
    EnviaVolumen();
}

void Alarma::Actualiza()
{
    if (estado == SONANDO) {
        ++ciclo;
        if (!rampaHecha) {
            if (enRampa) {
                if (ciclo < TICKS_RAMPA) {
                    SetVolumen(float(TICKS_RAMPA - ciclo) * pasoRampa + volumenSuelo);
                } else {
                    SetVolumen(volumenSuelo);
                    enRampa = 0;
                    rampaHecha = 1;
                }
            } else if (ciclo > TICKS_PLENO) {
                ciclo = 0;
                enRampa = 1;
                volumenSuelo = FRACCION_SUELO * VolumenOpciones();
                pasoRampa = (VolumenOpciones() - volumenSuelo) * UN_SETENTAICINCOAVO;
            }
        }
        if (conTiempo && --restante <= 0) IniciaApagado();
        return;
    }
    if (estado == APAGANDOSE) {
        --restante;
        SetVolumen(volumenSuelo * float(restante) * FRACCION_APAGADO);
        if (restante < 1) Apaga();
    }
}

void Alarma::Libera()
{
    ParaSirena();
    luces.clear();
    nombre.reset();
    configurada = 0;
}

int32_t Alarma::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    // The siren's handle is saved: the world's sound list keeps the siren under it.
    uint32_t numLuces = uint32_t(luces.size());
    if (GrabaCargaValor(d, &configurada, f) || GrabaCargaValor(d, &conTiempo, f) || GrabaCargaValor(d, &restante, f) ||
        GrabaCargaValor(d, &duracion, f) || GrabaCargaValor(d, &estado, f) || GrabaCargaValor(d, &sirena, f))
        return 1;
    bool presentes = numLuces > 0;
    if (GrabaCargaCuenta(d, numLuces, TAM_NOMBRE_LUZ, MAX_LUCES, f) || GrabaCargaPresencia(d, presentes, f)) return 1;
    if (!d) {
        if (numLuces > 0 && !presentes) return 1;
        if (estado < APAGADA || estado > APAGANDOSE) return 1;
        configurada = configurada ? 1 : 0;
        conTiempo = conTiempo ? 1 : 0;
        // An alarm that is off holds no siren.
        if (estado == APAGADA) sirena = 0;
        luces.assign(numLuces, Luz{});
    }
    for (Luz& luz : luces) {
        if (GrabaCargaBytes(f, d, luz.nombre, TAM_NOMBRE_LUZ)) return 1;
        luz.nombre[TAM_NOMBRE_LUZ - 1] = '\0';
    }
    if (GrabaCargaTextoAcotado(d, nombre, MAX_NOMBRE_ALARMA, f)) return 1;
    if (GrabaCargaValor(d, &audible, f) || GrabaCargaValor(d, &volumen, f) || GrabaCargaValor(d, &ciclo, f) ||
        GrabaCargaValor(d, &rampaHecha, f) || GrabaCargaValor(d, &enRampa, f) || GrabaCargaValor(d, &volumenSuelo, f) ||
        GrabaCargaValor(d, &pasoRampa, f))
        return 1;
    if (!d) {
        audible = audible ? 1 : 0;
        rampaHecha = rampaHecha ? 1 : 0;
        enRampa = enRampa ? 1 : 0;
    }
    return 0;
}

// ---- Alarmas --------------------------------------------------------------------------------------

int32_t Alarmas::Lee(const NodoDatos* nodo)
{
    Libera();
    const NodoDatos* lista = nodo ? nodo->GetHijo("LISTA_ALARMAS") : nullptr;
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto alarma = std::make_unique<Alarma>();
        alarma->Lee(lista->GetHijoIndice(i));
        alarmas.push_back(std::move(alarma));
    }
    configurado = 1;
    return 0;
}

void Alarmas::Vincula()
{
    for (auto& a : alarmas) a->Vincula();
}

void Alarmas::Revincula()
{
    for (auto& a : alarmas) a->Revincula();
}

void Alarmas::Actualiza()
{
    for (auto& a : alarmas) a->Actualiza();
}

int32_t Alarmas::GetIndiceAlarma(const char* nombre) const
{
    if (!nombre) return -1;
    for (size_t i = 0; i < alarmas.size(); ++i) {
        const char* propio = alarmas[i]->GetNombre();
        if (propio && IgualesSinMayusculas(propio, nombre)) return int32_t(i);
    }
    return -1;
}

void Alarmas::Libera()
{
    alarmas.clear();
    configurado = 0;
}

int32_t Alarmas::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(alarmas.size());
    if (!direccion) Libera();
    if (GrabaCargaCabeceraTabla(direccion, configurado, cuenta, MINIMO_ALARMA, MAX_ALARMAS, flujo)) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        if (!direccion) alarmas.push_back(std::make_unique<Alarma>());
        if (alarmas[i]->GrabaCarga(direccion, flujo)) return 1;
    }
    return 0;
}
