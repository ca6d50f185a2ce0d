#pragma once
// A running mission for the end-of-mission rules and the statistics: it keeps the endings it is
// asked for, answers the campaign's questions from its fields and the network hand-shake from
// `redLista`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Juego/Intendencia/MisionIntendencia.h"

namespace prueba_intendencia {

struct FinPedido {
    int32_t resultado;
    std::string texto;
    std::vector<int32_t> valores;
};

class MisionPrueba : public MisionIntendencia {
public:
    void ConsultaPantalla(uint32_t) override {}
    void AvisaEventoMision(uint32_t) override {}
    std::optional<int32_t> GetPiezasColeccionario() const override { return std::nullopt; }
    void MuestraInterludio(const EventoInterludio&) override {}
    void ReiniciaCamaraEscenario(int32_t) override {}
    void DetieneVisoresSobre(const Bicho*) override {}
    void TerminaConAviso(const char* t) override { fines.push_back({1, t ? t : "", {}}); }
    void TerminaFracasada(const char* t) override { fines.push_back({2, t ? t : "", {}}); }
    void TerminaConPuntuacion(const char* t, const int32_t v[9]) override
    {
        fines.push_back({3, t ? t : "", std::vector<int32_t>(v, v + 9)});
    }
    bool IsFinRedListo() override { return redLista; }
    void PidePausaRed() override { ++pausas; }
    const char* GetTextoMision(uint32_t) override { return "texto de la mision"; }
    int32_t GetIdJugadorRed() const override { return idRed; }
    void ReproduceMusica(const char* nombre) override { musicas.push_back(nombre); }
    EntradaPuntuacionMision GetEntradaPuntuacion() override { return entrada; }
    int32_t GetCuentaPerfil(int32_t) override { return cuentaPerfil; }
    int32_t GetPuntosPerfil() override { return puntos; }
    const char* GetFicheroMision() const override { return fichero.c_str(); }
    int32_t GetDificultad() const override { return dificultad; }
    int32_t GetIndiceDificultad(const char* nombre) const override
    {
        const std::string n = nombre ? nombre : "";
        return n == "FACIL" ? 0 : n == "NORMAL" ? 1 : n == "DIFICIL" ? 2 : -1;
    }

    std::vector<FinPedido> fines;
    bool redLista = true;
    int32_t pausas = 0;
    EntradaPuntuacionMision entrada{true, 0xFF, 0};
    int32_t cuentaPerfil = -1;
    int32_t puntos = 0;
    std::string fichero = "DEMO";
    int32_t idRed = -1;
    std::vector<std::string> musicas;
    int32_t dificultad = 1;
};

}  // namespace prueba_intendencia
